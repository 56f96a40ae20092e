#include "platform/tasks/FrameLoop.h"

#include <cmath>

#include "platform/log/EngineLog.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Tasks {

void FrameHook::Reset() {
    if (auto entry = entry_.lock()) entry->alive = false;
    entry_.reset();
}

bool FrameHook::Active() const {
    auto entry = entry_.lock();
    return entry && entry->alive;
}

namespace Detail {
void WaitBase::Arm(NodeList& list, std::coroutine_handle<> handle) {
    handle_ = handle;
    list.PushBack(this);
    if (token_.CanBeCanceled()) {
        registration_ = token_.Register([this] {
            Unlink();
            canceled_ = true;
            handle_.resume();
        });
    }
}
} // namespace Detail

void StageAwaiter::await_suspend(std::coroutine_handle<> handle) {
    FrameLoop& loop = *loop_;
    const int64_t current = loop.frameCount_;
    if (framesAhead_ == 0)
        minFrame_ = loop.stage_ && !loop.StageStarted(stage_) ? current : current + 1;
    else
        minFrame_ = current + framesAhead_;
    Arm(loop.stageWaits_[static_cast<size_t>(stage_)], handle);
}

void DelayAwaiter::await_suspend(std::coroutine_handle<> handle) {
    deadline_ = loop_->ClockOf(type_) + delay_;
    Arm(loop_->delays_[static_cast<size_t>(type_)], handle);
}

bool PollAwaiter::Check() {
    try {
        return condition_() == until_;
    } catch (...) {
        error_ = std::current_exception();
        return true;
    }
}

bool PollAwaiter::await_ready() { return CanceledAlready() || Check(); }

void PollAwaiter::await_suspend(std::coroutine_handle<> handle) {
    Arm(loop_->polls_[static_cast<size_t>(stage_)], handle);
}

namespace {
// The loops alive on this thread. Forgotten tasks are listed per thread, not per loop, so only the
// last loop to end may free them: a short-lived loop (an idle world built aside while the main loop
// runs a forgotten task) must not free the tasks of the loop that outlives it, nor the one running.
thread_local size_t liveLoops = 0;
} // namespace

FrameLoop::FrameLoop()
    : ownedRealtime_(std::make_unique<SteadyRealtimeClock>()), ownedWall_(std::make_unique<SystemWallClock>()) {
    ++liveLoops;
    realtime_ = ownedRealtime_.get();
    wall_ = ownedWall_.get();
    realtimeStart_ = realtime_->Now();
}

FrameLoop::FrameLoop(IRealtimeClock& realtime, IWallClock& wall) : realtime_(&realtime), wall_(&wall) {
    ++liveLoops;
    realtimeStart_ = realtime_->Now();
}

FrameLoop::~FrameLoop() {
    // Forgotten tasks still waiting when the thread's last loop ends would never resume: free them.
    // The lists then let go of the waits of tasks that others own.
    if (--liveLoops == 0) DestroyDetachedTasks();
    // The waits of owned tasks stay suspended for good: a later cancellation must not resume them
    // into a loop that is gone.
    auto release = [](Detail::ListNode* node) { static_cast<Detail::WaitBase*>(node)->registration_.Reset(); };
    for (auto& l : stageWaits_) l.ForEach(release);
    for (auto& l : polls_) l.ForEach(release);
    for (auto& l : delays_) l.ForEach(release);
}

std::chrono::nanoseconds FrameLoop::ClockOf(DelayType type) const {
    switch (type) {
    case DelayType::DeltaTime: return time_;
    case DelayType::UnscaledDeltaTime: return unscaledTime_;
    case DelayType::Realtime: return realtime_->Now();
    }
    return time_;
}

FrameHook FrameLoop::AddHook(FrameStage stage, std::function<void()> callback) {
    auto entry = std::make_shared<FrameHook::Entry>();
    entry->callback = std::move(callback);
    hooks_[static_cast<size_t>(stage)].push_back(entry);
    return FrameHook(entry);
}

void FrameLoop::Post(std::function<void()> callable) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(callable));
}

void FrameLoop::RunFrame() {
    const auto now = realtime_->Now();
    const auto delta = ranFrame_ ? now - lastFrameRealtime_ : std::chrono::nanoseconds{0};
    lastFrameRealtime_ = now;
    ranFrame_ = true;
    Advance(delta);
}

void FrameLoop::RunFrame(double unscaledDeltaSeconds) {
    const double ns = std::max(0.0, unscaledDeltaSeconds) * 1e9;
    lastFrameRealtime_ = realtime_->Now();
    ranFrame_ = true;
    Advance(std::chrono::nanoseconds(static_cast<int64_t>(std::llround(ns))));
}

void FrameLoop::Advance(std::chrono::nanoseconds unscaledDelta) {
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    deltaTime_ = std::chrono::nanoseconds(
        static_cast<int64_t>(std::llround(static_cast<double>(unscaledDelta.count()) * timeScale_)));
    time_ += deltaTime_;
    RunStage(FrameStage::Update);
    RunStage(FrameStage::LateUpdate);
    RunStage(FrameStage::EndOfFrame);
    stage_.reset();
}

void FrameLoop::RunStage(FrameStage stage) {
    stage_ = stage;
    const auto s = static_cast<size_t>(stage);
    if (stage == FrameStage::Update) RunPosted();
    RunHooks(stage);
    if (stage == FrameStage::Update) RunDelays();

    // Collect first, resume after: whatever a resumed routine registers waits for a later run.
    Detail::NodeList ready;
    stageWaits_[s].ForEach([&](Detail::ListNode* node) {
        if (static_cast<StageAwaiter*>(node)->minFrame_ <= frameCount_) ready.PushBack(node);
    });
    polls_[s].ForEach([&](Detail::ListNode* node) {
        if (static_cast<PollAwaiter*>(node)->Check()) ready.PushBack(node);
    });
    while (auto* node = ready.PopFront()) static_cast<Detail::WaitBase*>(node)->Resume();
}

void FrameLoop::RunPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(postMutex_);
        batch.swap(posted_);
    }
    for (auto& callable : batch) {
        try {
            callable();
        } catch (...) {
            Log::EngineLog::Exception(std::current_exception());
        }
    }
}

void FrameLoop::RunHooks(FrameStage stage) {
    auto& hooks = hooks_[static_cast<size_t>(stage)];
    const size_t count = hooks.size();
    for (size_t i = 0; i < count; ++i) {
        auto entry = hooks[i]; // a hook may add hooks (the vector may grow) or remove itself
        if (!entry->alive) continue;
        try {
            entry->callback();
        } catch (...) {
            Log::EngineLog::Exception(std::current_exception());
        }
    }
    std::erase_if(hooks, [](const auto& e) { return !e->alive; });
}

void FrameLoop::RunDelays() {
    Detail::NodeList ready;
    for (size_t type = 0; type < 3; ++type) {
        const auto now = ClockOf(static_cast<DelayType>(type));
        delays_[type].ForEach([&](Detail::ListNode* node) {
            if (static_cast<DelayAwaiter*>(node)->deadline_ <= now) ready.PushBack(node);
        });
    }
    while (auto* node = ready.PopFront()) static_cast<Detail::WaitBase*>(node)->Resume();
}

size_t FrameLoop::PendingWaitCount() {
    size_t n = 0;
    auto count = [&](Detail::ListNode*) { ++n; };
    for (auto& l : stageWaits_) l.ForEach(count);
    for (auto& l : polls_) l.ForEach(count);
    for (auto& l : delays_) l.ForEach(count);
    return n;
}

} // namespace Halvrek::Tasks
