/*
 * Turns configured tutorial steps into waits for one player action or a timer. The factory picks a
 * processor by the step's type; Start announces the step and subscribes to the signal that ends
 * it, and that handler calls Finish, which announces the end, marks the step completed and drops
 * the subscriptions. The card steps also put screen locks around this pair, so each lock fired in
 * Start needs its release in Finish. The information step may wait on a frame-loop timer instead,
 * which StopTasks cancels.
 */
#include "client/quests/LobbyTutorialSteps.h"

#include <algorithm>

#include "client/lobby/tutorial/TutorialLobbyPanel.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/Logger.h"

namespace Halvrek::Client::Tutorial {

void BaseLobbyTutorialStepProcessor::Start() {
    signalBus.Fire(StartStepLobbyTutorialSignal{settings._code, settings._fadeScreen, settings._disableLockActions,
                                                settings._cardCode});
}

void BaseLobbyTutorialStepProcessor::Finish() {
    signalBus.Fire(FinishStepLobbyTutorialSignal{});
    // Set after the signal, so code that runs inside Fire still reads IsCompleted() as false.
    isCompleted_ = true;
}

void InfoLobbyTutorialStepProcessor::Start() {
    BaseLobbyTutorialStepProcessor::Start();
    // ByTap is the one mode that listens for a tap; in another mode a tap does nothing here and
    // the timer ends the step.
    if (settings._infoCompleteType == LobbyTutorialSettingsSO::InfoCompleteType::ByTap) {
        Listen<OnTapLobbyTutorialSignal>([this] { Finish(); });
        return;
    }
    Logger::Log("await " + settings._code);
    wait_ = std::make_unique<Tasks::CancellationTokenSource>();
    // A negative timer is raised to 0, and the task is kept in a member so that the coroutine
    // outlives this call.
    waitTask_.emplace(Autocomplete(std::max(0.0f, settings._autocompleteTimer), wait_->Token()));
}

Tasks::Task<void> InfoLobbyTutorialStepProcessor::Autocomplete(float seconds, Tasks::CancellationToken token) {
    try {
        // Seconds become whole nanoseconds, so 2.5 gives 2,500,000,000; the cast drops a remaining
        // fraction.
        co_await loop_.Delay(std::chrono::nanoseconds(static_cast<int64_t>(seconds * 1e9)), Tasks::DelayType::DeltaTime, token);
    } catch (const Tasks::OperationCanceledException&) {
        // A cancelled wait ends without Finish, so the step stays uncompleted and no finish signal
        // goes out.
        co_return;
    }
    Finish();
}

void InfoLobbyTutorialStepProcessor::Finish() {
    BaseLobbyTutorialStepProcessor::Finish();
    StopListening();
}

void InfoLobbyTutorialStepProcessor::StopTasks() {
    // No token source exists before Start or in a ByTap step, so there is nothing to cancel then.
    if (wait_) wait_->Cancel();
}

void ButtonClickLobbyTutorialStepProcessor::Start() {
    BaseLobbyTutorialStepProcessor::Start();
    Listen<OnClickButtonLobbyTutorialSignal>([this] { Finish(); });
}
void ButtonClickLobbyTutorialStepProcessor::Finish() {
    BaseLobbyTutorialStepProcessor::Finish();
    StopListening();
}

void CloseChestPanelLobbyTutorialStepProcessor::Start() {
    BaseLobbyTutorialStepProcessor::Start();
    Listen<ChestOpenCompleteSignal>([this] { Finish(); });
}
void CloseChestPanelLobbyTutorialStepProcessor::Finish() {
    BaseLobbyTutorialStepProcessor::Finish();
    StopListening();
}

// The card steps lock the screens before the start signal, so the screens are locked when the
// overlay and the links react to it.
void SelectCollectionCardLobbyTutorialStepProcessor::Start() {
    Listen<CollectionCardSelectedSignal>([this] { Finish(); });
    signalBus.Fire(LockCollectionGridSignal{true});
    signalBus.Fire(LockCollectionActionsSignal{LockCollectionActionsType::OnlyTap});
    BaseLobbyTutorialStepProcessor::Start();
}
void SelectCollectionCardLobbyTutorialStepProcessor::Finish() {
    // Dropped first, so a selection signalled during the rest of Finish cannot finish the step a
    // second time.
    StopListening();
    BaseLobbyTutorialStepProcessor::Finish();
    signalBus.Fire(LockCollectionGridSignal{false});
    signalBus.Fire(LockCollectionActionsSignal{LockCollectionActionsType::Empty});
}

void DragToDeckCollectionCardLobbyTutorialStepProcessor::Start() {
    Listen<Lobby::HighlightElementsLobbyTutorialSignal>([] {});
    Listen<CollectionCardPutInDeckSignal>([this] { Finish(); });
    signalBus.Fire(LockCollectionHorizontalLayoutGroupSignal{true});
    signalBus.Fire(LockCollectionGridSignal{true});
    signalBus.Fire(LockCollectionActionsSignal{LockCollectionActionsType::OnlyDragToDeck});
    BaseLobbyTutorialStepProcessor::Start();
}
void DragToDeckCollectionCardLobbyTutorialStepProcessor::Finish() {
    StopListening();
    BaseLobbyTutorialStepProcessor::Finish();
    // The locks come off after the finish signal, in the order Start set them; one left out here
    // would not be released by this step.
    signalBus.Fire(LockCollectionHorizontalLayoutGroupSignal{false});
    signalBus.Fire(LockCollectionGridSignal{false});
    signalBus.Fire(LockCollectionActionsSignal{LockCollectionActionsType::Empty});
}

void SelectDeckCardLobbyTutorialStepProcessor::Start() {
    Listen<DeckCardSelectedSignal>([this] { Finish(); });
    signalBus.Fire(LockDeckActionsSignal{LockDeckActionsType::OnlyTap});
    BaseLobbyTutorialStepProcessor::Start();
}
void SelectDeckCardLobbyTutorialStepProcessor::Finish() {
    StopListening();
    BaseLobbyTutorialStepProcessor::Finish();
    signalBus.Fire(LockDeckActionsSignal{LockDeckActionsType::Empty});
}

bool LobbyTutorialStepProcessorsFactory::TryCreateStepProcessor(const Step& step,
                                                                std::unique_ptr<BaseLobbyTutorialStepProcessor>& processor) const {
    switch (step._type) {
        case StepType::Info: processor = std::make_unique<InfoLobbyTutorialStepProcessor>(step, signalBus_, loop_); return true;
        case StepType::ButtonClick: processor = std::make_unique<ButtonClickLobbyTutorialStepProcessor>(step, signalBus_); return true;
        case StepType::CloseChestPanel:
            processor = std::make_unique<CloseChestPanelLobbyTutorialStepProcessor>(step, signalBus_);
            return true;
        case StepType::SelectCollectionCard:
            processor = std::make_unique<SelectCollectionCardLobbyTutorialStepProcessor>(step, signalBus_);
            return true;
        case StepType::DragToDeckCollectionCard:
            processor = std::make_unique<DragToDeckCollectionCardLobbyTutorialStepProcessor>(step, signalBus_);
            return true;
        case StepType::SelectDeckCard:
            processor = std::make_unique<SelectDeckCardLobbyTutorialStepProcessor>(step, signalBus_);
            return true;
    }
    // An unknown type also clears the caller's pointer, so a processor from an earlier step is not
    // left in it.
    processor.reset();
    return false;
}

}  // namespace Halvrek::Client::Tutorial
