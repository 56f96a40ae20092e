#pragma once
// The client's one main-thread frame loop. Each frame runs three stages in order:
//   Update      posted callables, then the Update hooks (the container's Tick, behaviour updates),
//               then the delays that have expired, the waits for Update and the polling waits;
//   LateUpdate  the LateUpdate hooks (LateTick), then the waits and polls for LateUpdate;
//   EndOfFrame  the EndOfFrame hooks, then the waits and polls for the end of the frame.
// The clocks are read once at the start of a frame. Nothing here uses threads; Post() alone may be
// called from another thread (a transport handing back its result).
#include <chrono>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Clocks.h"
#include "platform/tasks/IntrusiveList.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::Tasks {

enum class FrameStage : uint8_t { Update = 0, LateUpdate = 1, EndOfFrame = 2 };
inline constexpr size_t FrameStageCount = 3;

// Which clock a delay counts on: game time (scaled by the time scale), unscaled frame time, or the
// real-time clock (the platform's timer; checked at each Update).
enum class DelayType : uint8_t { DeltaTime = 0, UnscaledDeltaTime = 1, Realtime = 2 };

class FrameLoop;

// Removes its hook when destroyed or reset; may outlive the loop.
class FrameHook {
public:
    FrameHook() = default;
    FrameHook(FrameHook&&) noexcept = default;
    FrameHook& operator=(FrameHook&& other) noexcept {
        if (this != &other) {
            Reset();
            entry_ = std::move(other.entry_);
        }
        return *this;
    }
    ~FrameHook() { Reset(); }
    void Reset();
    [[nodiscard]] bool Active() const;

private:
    friend class FrameLoop;
    struct Entry {
        std::function<void()> callback;
        bool alive = true;
    };
    explicit FrameHook(std::weak_ptr<Entry> entry) : entry_(std::move(entry)) {}
    std::weak_ptr<Entry> entry_;
};

namespace Detail {

// What every wait shares: its place in one of the loop's lists, the suspended coroutine and the
// cancellation hook. Destroying a suspended coroutine destroys its wait, which leaves the list.
class WaitBase : public ListNode {
public:
    WaitBase(FrameLoop& loop, CancellationToken token) : loop_(&loop), token_(std::move(token)) {}
    WaitBase(const WaitBase&) = delete;
    WaitBase& operator=(const WaitBase&) = delete;

protected:
    friend class Halvrek::Tasks::FrameLoop;
    [[nodiscard]] bool CanceledAlready() {
        if (token_.IsCancellationRequested()) canceled_ = true;
        return canceled_;
    }
    void Arm(NodeList& list, std::coroutine_handle<> handle);
    void Resume() {
        registration_.Reset();
        handle_.resume();
    }
    void Finish() {
        registration_.Reset();
        if (canceled_) throw TaskCanceledException();
        if (error_) std::rethrow_exception(error_);
    }

    FrameLoop* loop_;
    CancellationToken token_;
    CancellationRegistration registration_;
    std::coroutine_handle<> handle_;
    std::exception_ptr error_;
    bool canceled_ = false;
};

} // namespace Detail

// Resumes at a stage of a frame: the next run of the stage (Yield), or of a later frame (NextFrame, DelayFrame).
class StageAwaiter : public Detail::WaitBase {
public:
    StageAwaiter(FrameLoop& loop, FrameStage stage, int64_t framesAhead, CancellationToken token)
        : WaitBase(loop, std::move(token)), stage_(stage), framesAhead_(framesAhead) {}
    bool await_ready() { return CanceledAlready(); }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() { Finish(); }

private:
    friend class FrameLoop;
    FrameStage stage_;
    int64_t framesAhead_; // 0: the next run of the stage, possibly in this frame
    int64_t minFrame_ = 0;
};

// Resumes at the first Update whose clock has reached the deadline. A delay of zero or less does not suspend.
class DelayAwaiter : public Detail::WaitBase {
public:
    DelayAwaiter(FrameLoop& loop, std::chrono::nanoseconds delay, DelayType type, CancellationToken token)
        : WaitBase(loop, std::move(token)), delay_(delay), type_(type) {}
    bool await_ready() { return CanceledAlready() || delay_.count() <= 0; }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() { Finish(); }

private:
    friend class FrameLoop;
    std::chrono::nanoseconds delay_;
    DelayType type_;
    std::chrono::nanoseconds deadline_{0};
};

// Resumes at the first run of a stage at which the condition holds (checked at once first).
// A condition that throws ends the wait with that failure.
class PollAwaiter : public Detail::WaitBase {
public:
    PollAwaiter(FrameLoop& loop, std::function<bool()> condition, bool until, FrameStage stage, CancellationToken token)
        : WaitBase(loop, std::move(token)), condition_(std::move(condition)), until_(until), stage_(stage) {}
    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() { Finish(); }

private:
    friend class FrameLoop;
    // True when the wait is over (condition reached, or it failed).
    bool Check();
    std::function<bool()> condition_;
    bool until_;
    FrameStage stage_;
};

class FrameLoop {
public:
    // Real time from the steady clock, the calendar from the system.
    FrameLoop();
    FrameLoop(IRealtimeClock& realtime, IWallClock& wall);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // One frame whose unscaled delta is the real time since the previous frame (0 for the first).
    void RunFrame();
    // One frame with a given unscaled delta in seconds (tests, fixed-step drivers).
    void RunFrame(double unscaledDeltaSeconds);

    // Clocks, as of the current (or last) frame.
    [[nodiscard]] int64_t FrameCount() const { return frameCount_; }
    [[nodiscard]] double Time() const { return Seconds(time_); }
    [[nodiscard]] float DeltaTime() const { return static_cast<float>(Seconds(deltaTime_)); }
    [[nodiscard]] double UnscaledTime() const { return Seconds(unscaledTime_); }
    [[nodiscard]] float UnscaledDeltaTime() const { return static_cast<float>(Seconds(unscaledDeltaTime_)); }
    [[nodiscard]] float TimeScale() const { return timeScale_; }
    // Takes effect from the next frame; a negative scale counts as 0.
    void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0.0f; }
    // Real time since the loop was created, read now.
    [[nodiscard]] double RealtimeSinceStartup() const { return Seconds(realtime_->Now() - realtimeStart_); }
    [[nodiscard]] Wire::DateTime UtcNow() const { return wall_->UtcNow(); }
    [[nodiscard]] Wire::DateTime LocalNow() const { return wall_->Now(); }
    [[nodiscard]] Wire::DateTime ToUniversalTime(Wire::DateTime local) const { return wall_->ToUniversalTime(local); }
    // The stage being run, none between frames.
    [[nodiscard]] std::optional<FrameStage> CurrentStage() const { return stage_; }

    // A callback run at every run of the stage, in the order hooks were added (added during a run:
    // from the next run on). A failure is written to the log and the other hooks still run.
    [[nodiscard]] FrameHook AddHook(FrameStage stage, std::function<void()> callback);

    // Runs the callable at the start of the next Update, in posting order. Safe from any thread.
    void Post(std::function<void()> callable);

    // Awaitables. Each takes an optional token: cancelling it ends the wait with TaskCanceledException.
    [[nodiscard]] StageAwaiter Yield(FrameStage stage = FrameStage::Update, CancellationToken token = {}) {
        return StageAwaiter(*this, stage, 0, std::move(token));
    }
    [[nodiscard]] StageAwaiter NextFrame(FrameStage stage = FrameStage::Update, CancellationToken token = {}) {
        return StageAwaiter(*this, stage, 1, std::move(token));
    }
    [[nodiscard]] StageAwaiter DelayFrame(int frames, FrameStage stage = FrameStage::Update,
                                          CancellationToken token = {}) {
        return StageAwaiter(*this, stage, frames < 1 ? 1 : frames, std::move(token));
    }
    [[nodiscard]] StageAwaiter WaitForEndOfFrame(CancellationToken token = {}) {
        return StageAwaiter(*this, FrameStage::EndOfFrame, 0, std::move(token));
    }
    [[nodiscard]] DelayAwaiter Delay(std::chrono::nanoseconds delay, DelayType type = DelayType::DeltaTime,
                                     CancellationToken token = {}) {
        return DelayAwaiter(*this, delay, type, std::move(token));
    }
    [[nodiscard]] DelayAwaiter Delay(Wire::TimeSpan delay, DelayType type = DelayType::DeltaTime,
                                     CancellationToken token = {}) {
        return Delay(std::chrono::nanoseconds(delay.Ticks() * 100), type, std::move(token));
    }
    [[nodiscard]] DelayAwaiter DelayMilliseconds(int64_t ms, DelayType type = DelayType::DeltaTime,
                                                 CancellationToken token = {}) {
        return Delay(std::chrono::milliseconds(ms), type, std::move(token));
    }
    [[nodiscard]] PollAwaiter WaitUntil(std::function<bool()> condition, FrameStage stage = FrameStage::Update,
                                        CancellationToken token = {}) {
        return PollAwaiter(*this, std::move(condition), true, stage, std::move(token));
    }
    [[nodiscard]] PollAwaiter WaitWhile(std::function<bool()> condition, FrameStage stage = FrameStage::Update,
                                        CancellationToken token = {}) {
        return PollAwaiter(*this, std::move(condition), false, stage, std::move(token));
    }

    // Suspended waits of every kind (for tests and diagnostics).
    [[nodiscard]] size_t PendingWaitCount();

private:
    friend class StageAwaiter;
    friend class DelayAwaiter;
    friend class PollAwaiter;

    static double Seconds(std::chrono::nanoseconds ns) { return static_cast<double>(ns.count()) / 1e9; }
    void Advance(std::chrono::nanoseconds unscaledDelta);
    void RunStage(FrameStage stage);
    void RunPosted();
    void RunHooks(FrameStage stage);
    void RunDelays();
    [[nodiscard]] bool StageStarted(FrameStage stage) const {
        return stage_ && static_cast<uint8_t>(*stage_) >= static_cast<uint8_t>(stage);
    }
    [[nodiscard]] std::chrono::nanoseconds ClockOf(DelayType type) const;

    IRealtimeClock* realtime_;
    IWallClock* wall_;
    std::unique_ptr<IRealtimeClock> ownedRealtime_;
    std::unique_ptr<IWallClock> ownedWall_;

    int64_t frameCount_ = 0;
    std::chrono::nanoseconds time_{0}, deltaTime_{0}, unscaledTime_{0}, unscaledDeltaTime_{0};
    std::chrono::nanoseconds realtimeStart_{0}, lastFrameRealtime_{0};
    bool ranFrame_ = false;
    float timeScale_ = 1.0f;
    std::optional<FrameStage> stage_;

    std::vector<std::shared_ptr<FrameHook::Entry>> hooks_[FrameStageCount];
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;

    Detail::NodeList stageWaits_[FrameStageCount];
    Detail::NodeList polls_[FrameStageCount];
    Detail::NodeList delays_[3];
};

} // namespace Halvrek::Tasks
