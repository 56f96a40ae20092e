/*
 * Plays a lobby tutorial step by step and decides when one may start. Start opens the panel,
 * builds the step queue and launches SwitchSteps, a coroutine that polls the running step once a
 * frame and ends in Finish. LobbyEntryDirector picks the tutorial and reports the stage to the
 * soft tips. Both classes share IsLobbyInProgress in the TutorialDirector: Start sets it, Finish
 * clears it, and while it is true the director starts no other tutorial.
 */
#include "client/quests/LobbyTutorialManager.h"

#include "client/shell/contracts/ClientSignals.h"

namespace Halvrek::Client::Tutorial {

LobbyTutorialManager::LobbyTutorialManager(ITopLobbyConductor& topLobbyConductor,
                                           const LobbyTutorialStepProcessorsFactory& factory, Signals::SignalHub& signalBus,
                                           TutorialDirector& tutorialDirector, ITutorialAnalytics& analytics,
                                           Tasks::FrameLoop& loop)
    : topLobbyConductor_(topLobbyConductor),
      factory_(factory),
      signalBus_(signalBus),
      tutorialDirector_(tutorialDirector),
      analytics_(analytics),
      loop_(loop),
      switchStepsTask_([this](Tasks::CancellationToken token) { return SwitchSteps(std::move(token)); }) {}

std::string LobbyTutorialManager::TutorialCode() const {
    return std::to_string(tutorialIndex_) + "_" + tutorialCodeName_;
}

void LobbyTutorialManager::Start(BaseLobbyTutorial& tutorial) {
    tutorialDirector_.IsLobbyInProgress = true;
    tutorialIndex_ = tutorial.Index();
    tutorialCodeName_ = tutorial.Code();
    analytics_.Send(ITutorialAnalytics::TutorialLobbyStart, {{"Code", TutorialCode()}});
    topLobbyConductor_.OpenTutorialPanel();
    queue_.clear();
    for (const auto& step : tutorial.Steps()) {
        std::unique_ptr<BaseLobbyTutorialStepProcessor> processor;
        // A step the factory cannot build is left out, and the tutorial runs on without it.
        if (factory_.TryCreateStepProcessor(step, processor)) queue_.push_back(std::move(processor));
    }
    switchStepsTask_.Stop();
    switchStepsTask_.Start();
}

Tasks::Task<void> LobbyTutorialManager::SwitchSteps(Tasks::CancellationToken token) {
    co_await loop_.Delay(std::chrono::seconds(1), Tasks::DelayType::DeltaTime, token);
    // Counts completed steps, not queue places: with the second of three disabled, the third is
    // reported as 2.
    int32_t stepIndex = 1;
    for (auto& processor : queue_) {
        if (processor->IsDisabled()) continue;
        if (processor->DelayStart() > 0)
            co_await loop_.Delay(std::chrono::nanoseconds(static_cast<int64_t>(processor->DelayStart() * 1e9)),
                                 Tasks::DelayType::DeltaTime, token);
        processor->Start();
        for (;;) {
            // Completion is tested before cancellation, so a step that is done is still reported,
            // and one complete right after Start costs no frame.
            if (processor->IsCompleted()) {
                analytics_.Send(ITutorialAnalytics::TutorialStep,
                                {{"Code", std::to_string(tutorialIndex_) + "_" + std::to_string(stepIndex) + "_" + processor->Code()}});
                ++stepIndex;
                break;
            }
            if (token.IsCancellationRequested()) {
                processor->StopTasks();
                co_return;
            }
            co_await loop_.NextFrame();
        }
    }
    Finish();
}

void LobbyTutorialManager::Finish() {
    analytics_.Send(ITutorialAnalytics::TutorialLobbyFinish, {{"Code", TutorialCode()}});
    topLobbyConductor_.CloseTutorialPanel();
    // Cleared before the signal, so that whoever updates on it no longer sees a tutorial in
    // progress.
    tutorialDirector_.IsLobbyInProgress = false;
    signalBus_.Fire(UpdateActivePanelUISignal{});
}

void LobbyEntryDirector::CheckStartTutorialIfNeeded(LobbyTutorialStartType startType) {
    if (tutorialDirector_.IsLobbyInProgress) return;
    BaseLobbyTutorial* tutorial = nullptr;
    if (!tutorialDirector_.HaveNotCompletedLobby(startType, tutorial) || !tutorial->CanStart()) return;
    // Completed from the moment it starts: never offered again, even when left half-way.
    tutorialDirector_.CompleteLobby(tutorial->Code());
    manager_.Start(*tutorial);
}

// Counts a tutorial that could start now whatever its start type, so soft tips hold back before it
// has begun. Tutorials that are not lobby ones fail the cast and are passed over.
bool LobbyEntryDirector::TutorialActiveOrWillStart() const {
    if (tutorialDirector_.IsLobbyInProgress) return true;
    for (const auto& t : tutorialDirector_.Tutorials()) {
        auto* lobby = dynamic_cast<BaseLobbyTutorial*>(t.get());
        if (lobby && !lobby->IsCompleted() && lobby->CanStart()) return true;
    }
    return false;
}

// An unfinished battle tutorial outranks a waiting reward, and both count only while
// IsBattleInProgress holds; otherwise the stage is Free.
LobbyGameStage LobbyEntryDirector::GetCurrentGameStage() const {
    if (!tutorialDirector_.IsBattleInProgress()) return LobbyGameStage::Free;
    if (tutorialDirector_.HaveNotCompletedBattle()) return LobbyGameStage::HaveNotCompletedBattleTutorial;
    if (tutorialDirector_.IsCanReceiveRewardForComplete()) return LobbyGameStage::NotReceivedTutorialReward;
    return LobbyGameStage::Free;
}

}  // namespace Halvrek::Client::Tutorial
