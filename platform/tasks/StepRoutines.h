#pragma once
// Routines and scheduled calls that belong to one owner (a scene object, a service). They run on the
// owner's frame loop and end with it: destroying the holder destroys every routine frame without
// resuming it, so no routine ever resumes into an owner that is gone.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Tasks {

class StepRoutines;

// A call scheduled on a holder; Cancel() before it runs keeps it from running.
class ScheduledCall {
public:
    ScheduledCall() = default;
    void Cancel();
    // Scheduled, not cancelled, not run yet, and its holder still exists.
    [[nodiscard]] bool Pending() const;

    // Shared by the handle and the scheduled routine.
    struct State {
        CancellationTokenSource source;
        bool ran = false;
    };

private:
    friend class StepRoutines;
    explicit ScheduledCall(std::weak_ptr<State> state) : state_(std::move(state)) {}
    std::weak_ptr<State> state_;
};

class StepRoutines {
public:
    using RoutineId = uint64_t;

    explicit StepRoutines(FrameLoop& loop);
    ~StepRoutines();
    StepRoutines(const StepRoutines&) = delete;
    StepRoutines& operator=(const StepRoutines&) = delete;

    [[nodiscard]] FrameLoop& Loop() const { return *loop_; }

    // Takes over a started routine. A failure is written to the log (a cancellation is not); a
    // finished routine is dropped at the end of the frame.
    RoutineId Start(Task<void> routine);
    // Destroys the routine's frame without resuming it. Not to be called by the routine itself: a
    // routine ends itself by returning.
    bool Stop(RoutineId id);
    void StopAll();
    [[nodiscard]] bool IsRunning(RoutineId id) const;
    [[nodiscard]] size_t RunningCount() const;

    // Runs call once after the delay on the given clock, unless cancelled or the holder is gone first.
    ScheduledCall Schedule(std::chrono::nanoseconds delay, std::function<void()> call,
                           DelayType type = DelayType::DeltaTime);

private:
    Task<void> Guard(Task<void> inner, RoutineId id);
    void Prune();

    FrameLoop* loop_;
    std::map<RoutineId, Task<void>> routines_;
    std::vector<RoutineId> finished_;
    RoutineId nextId_ = 1;
    FrameHook prune_;
};

} // namespace Halvrek::Tasks
