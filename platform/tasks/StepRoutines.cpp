/*
 * Runs coroutines on behalf of an owner: Start wraps each one in Guard, which awaits it and
 * records its id at the end, and the end-of-frame hook erases the recorded entries. The erasing
 * waits for the hook because Guard is still executing in its own frame when it records the id.
 * Schedule takes the same path.
 */
#include "platform/tasks/StepRoutines.h"

#include "platform/log/EngineLog.h"

namespace Halvrek::Tasks {

void ScheduledCall::Cancel() {
    if (auto state = state_.lock()) state->source.Cancel();
}

bool ScheduledCall::Pending() const {
    auto state = state_.lock();
    return state && !state->ran && !state->source.IsCancellationRequested();
}

StepRoutines::StepRoutines(FrameLoop& loop) : loop_(&loop) {
    prune_ = loop.AddHook(FrameStage::EndOfFrame, [this] { Prune(); });
}

StepRoutines::~StepRoutines() { StopAll(); }

Task<void> StepRoutines::Guard(Task<void> inner, RoutineId id) {
    try {
        co_await inner;
    } catch (const OperationCanceledException&) {
        // A routine that was cancelled simply ends.
    } catch (...) {
        Log::EngineLog::Exception(std::current_exception());
    }
    finished_.push_back(id);
}

StepRoutines::RoutineId StepRoutines::Start(Task<void> routine) {
    const RoutineId id = nextId_++;
    Task<void> guarded = Guard(std::move(routine), id);
    // Guard has already run up to its first suspension, so a routine that never waits is finished
    // here and is not stored; Prune later erases its absent id, which does nothing.
    if (!guarded.IsCompleted()) routines_.emplace(id, std::move(guarded));
    return id;
}

bool StepRoutines::Stop(RoutineId id) {
    auto it = routines_.find(id);
    if (it == routines_.end() || it->second.IsCompleted()) return false;
    // Taken out of the map before the frame is destroyed, so destructors in it that call back into
    // this holder find the map consistent.
    Task<void> task = std::move(it->second);
    routines_.erase(it);
    task.Reset();
    return true;
}

void StepRoutines::StopAll() {
    // Move out first: destroying a frame may destroy objects that stop other routines of this holder.
    auto routines = std::move(routines_);
    routines_.clear();
    routines.clear();
    finished_.clear();
}

bool StepRoutines::IsRunning(RoutineId id) const {
    auto it = routines_.find(id);
    return it != routines_.end() && !it->second.IsCompleted();
}

size_t StepRoutines::RunningCount() const {
    size_t n = 0;
    for (const auto& [id, task] : routines_) n += task.IsCompleted() ? 0 : 1;
    return n;
}

void StepRoutines::Prune() {
    if (finished_.empty()) return;
    auto finished = std::move(finished_);
    finished_.clear();
    for (RoutineId id : finished) routines_.erase(id);
}

namespace {
Task<void> RunScheduled(FrameLoop& loop, std::chrono::nanoseconds delay, DelayType type,
                        std::shared_ptr<ScheduledCall::State> state, std::function<void()> call) {
    co_await loop.Delay(delay, type, state->source.Token());
    // Set before the call, so Pending() is already false inside it and stays false if it throws.
    state->ran = true;
    call();
}
} // namespace

ScheduledCall StepRoutines::Schedule(std::chrono::nanoseconds delay, std::function<void()> call, DelayType type) {
    auto state = std::make_shared<ScheduledCall::State>();
    // Made before state is moved into the routine; the handle's reference is weak, so it does not
    // keep the state alive once the routine's frame is gone.
    ScheduledCall handle{state};
    Start(RunScheduled(*loop_, delay, type, std::move(state), std::move(call)));
    return handle;
}

} // namespace Halvrek::Tasks
