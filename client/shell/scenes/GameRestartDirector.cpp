#include "client/shell/scenes/GameRestartDirector.h"

#include <exception>

#include "platform/log/EngineLog.h"

namespace Halvrek::Client {

GameRestartDirector::GameRestartDirector(Tasks::FrameLoop& loop, Signals::SignalHub& hub, IRestartGamePanel& topUI, ScenesDirector& scenes)
    : loop_(&loop), hub_(&hub), topUI_(&topUI), scenes_(&scenes) {}

void GameRestartDirector::RegisterBlocker(std::weak_ptr<IGameRestartBlocker> blocker) { blockers.push_back(std::move(blocker)); }

void GameRestartDirector::RestartGame() {
    // A second sequence beside the first would notify the blockers, fire the signal and load the start
    // scene twice, and end the flag while the first still runs.
    if (isProceedRestart) {
        Log::EngineLog::Info("A soft restart is already running; the request joins it");
        return;
    }
    isProceedRestart = true;
    ++restartsStarted_;
    running_ = Sequence();
}

Tasks::Task<void> GameRestartDirector::Sequence() {
    std::exception_ptr failure;
    try {
        topUI_->OpenRestartGamePanel();
        NotifyBlockers();
        co_await loop_->DelayMilliseconds(Second, Tasks::DelayType::DeltaTime);
        co_await CheckBlockers();
        hub_->Fire(GameRestartedSignal{});
        co_await scenes_->LoadStartSceneAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared on failure too: callers wait on the flag, and a later request must be able to start anew.
    isProceedRestart = false;
    if (failure) Log::EngineLog::Exception(failure);
}

Tasks::Task<void> GameRestartDirector::WaitForRestart() {
    co_await loop_->WaitWhile([this] { return isProceedRestart; });
}

void GameRestartDirector::ClearNullBlockers() {
    std::erase_if(blockers, [](const std::weak_ptr<IGameRestartBlocker>& b) { return b.expired(); });
}

void GameRestartDirector::NotifyBlockers() {
    ClearNullBlockers();
    const auto current = blockers; // a blocker may register another while notified
    for (const auto& weak : current)
        if (auto blocker = weak.lock()) blocker->PrepareToRestart();
}

Tasks::Task<void> GameRestartDirector::CheckBlockers() {
    if (blockers.empty()) co_return; // counted before the empty entries are dropped
    const double start = loop_->UnscaledTime();
    while (true) {
        ClearNullBlockers();
        bool ready = true;
        const auto current = blockers;
        for (const auto& weak : current) {
            // Every blocker is asked in every pass; one destroyed meanwhile is skipped.
            if (auto blocker = weak.lock())
                if (!blocker->ReadyToRestart()) ready = false;
        }
        if (!ready) co_await loop_->NextFrame(Tasks::FrameStage::Update);
        if (start + BlockersTimeout < loop_->UnscaledTime()) {
            Log::EngineLog::Error("Blockers not resolved. Force restart.");
            co_return;
        }
        if (ready) co_return;
    }
}

} // namespace Halvrek::Client
