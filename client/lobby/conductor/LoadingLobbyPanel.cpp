/*
 * Picks the lobby's opening step and turns the spinner shown meanwhile. Initialize starts
 * ShowMainPanel and lets its task go; after one end-of-frame wait the cases are tried in a fixed
 * order: battle tutorial, fast start, reconnect, main panel. What is needed after the wait lives
 * in a Decision copied from the mediator beforehand, and its steps double as the action the
 * privacy policy gets for acceptance.
 */
#include "client/lobby/conductor/LoadingLobbyPanel.h"

#include <cmath>
#include <numbers>

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/shell/util/Logger.h"
#include "meta/model/MetaModel.h"

namespace Halvrek::Client::Lobby {

// The phase runs from 0 to 2 pi and back, and the speed is the absolute sine of it times 180. At
// 1.571 s that gives 180, at 3.142 s about 0; at 7.854 s the phase folds to 12.566 - 7.854 =
// 4.712, which gives 180 again.
float LoadingLobbyPanelViewUI::SpinSpeed(double time) {
    constexpr double length = 6.2831855;
    const double cycle = std::fmod(time, 2 * length);
    const double pingPong = cycle <= length ? cycle : 2 * length - cycle;
    return static_cast<float>(std::abs(std::sin(pingPong)) * 180.0);
}

void LoadingLobbyPanelViewUI::Update() {
    if (!_progressTransform) return;
    // At 180 degrees a second, a frame of 0.02 s turns the spinner by 3.6 degrees.
    const Tasks::FrameLoop& loop = world().loop();
    // Clockwise about the view's forward axis: the angle decreases.
    _progressTransform->Rotate({0, 0, -loop.DeltaTime() * SpinSpeed(loop.RealtimeSinceStartup())});
}

LoadingLobbyPanelMediatorUI::LoadingLobbyPanelMediatorUI(
    LoadingLobbyPanelViewUI& view, std::shared_ptr<ILobbyBattleEntry> gameEntryDirector,
    std::shared_ptr<LobbyConductorUI> conductorUI, std::shared_ptr<Services::IMetaModelFeed> metaModelDirector,
    std::shared_ptr<ITutorialDirector> tutorialDirector, std::shared_ptr<ILobbyEntryDirector> lobbyEntryDirector)
    : BaseMediatorUI(view), gameEntryDirector_(std::move(gameEntryDirector)), conductorUI_(std::move(conductorUI)),
      metaModelDirector_(std::move(metaModelDirector)), tutorialDirector_(std::move(tutorialDirector)),
      lobbyEntryDirector_(std::move(lobbyEntryDirector)), loop_(view.world().loop()) {}

LoadingLobbyPanelMediatorUI::Decision LoadingLobbyPanelMediatorUI::MakeDecision() const {
    return {gameEntryDirector_, conductorUI_, metaModelDirector_, tutorialDirector_, lobbyEntryDirector_};
}

void LoadingLobbyPanelMediatorUI::Initialize() { ShowMainPanel().Forget(); }

bool LoadingLobbyPanelMediatorUI::Decision::TermsViewed() const {
    auto* model = models ? models->CurrentMetaModel() : nullptr;
    // Without a model or its statistics the terms count as unread, so the policy is shown rather
    // than skipped.
    return model && model->gameStatistics && model->gameStatistics->NoticeTermsOfUseViewed;
}

std::function<void()> LoadingLobbyPanelMediatorUI::Decision::Then(void (Decision::*step)() const) const {
    // The copy shares ownership of the services, so the action still works once the panel is gone;
    // the steps return early if the conductor is.
    return [copy = *this, step] { (copy.*step)(); };
}

void LoadingLobbyPanelMediatorUI::Decision::StartBattleTutorial() const {
    auto c = conductor.lock();
    if (!c) return;
    entry->StartTutorial();
    c->OpenNetworkPanel();
}

void LoadingLobbyPanelMediatorUI::Decision::OpenMainPanel() const {
    auto c = conductor.lock();
    if (!c) return;
    c->FirstOpenMainPanel();
    if (lobbyEntry) lobbyEntry->CheckStartTutorialIfNeeded(LobbyTutorialStartType::Fast);
}

Tasks::Task<void> LoadingLobbyPanelMediatorUI::ShowMainPanel() {
    // Only the decision's own copies are used after the wait: this panel may be gone by then.
    const Decision d = MakeDecision();
    Tasks::FrameLoop& loop = loop_;
    co_await loop.WaitForEndOfFrame();
    auto conductor = d.conductor.lock();
    if (!d.entry || !conductor) co_return;
    if (d.tutorials && d.tutorials->CanFastStartBattle()) {
        if (d.TermsViewed())
            d.StartBattleTutorial();
        else
            conductor->OpenPrivacyPolicyPanel(d.Then(&Decision::StartBattleTutorial));
        co_return;
    }
    Logger::Log(std::string("IsReconnected: ") + (d.entry->IsReconnected() ? "True" : "False"));
    // Fast start and reconnect do not ask for the terms here; FirstOpenNetworkPanel passes through
    // FirstOpenMainPanel, which opens the policy itself when they are unread.
    if (d.entry->IsFastStart()) {
        conductor->FirstOpenNetworkPanel();
        d.entry->ResetFastBattle();
        co_await d.entry->FindPVP();
    } else if (d.entry->IsReconnected()) {
        d.entry->ReconnectInBattle();
    } else if (d.TermsViewed()) {
        d.OpenMainPanel();
    } else {
        conductor->OpenPrivacyPolicyPanel(d.Then(&Decision::OpenMainPanel));
    }
}

void LoadingLobbyPanelMediatorUI::StartBattleTutorial() { MakeDecision().StartBattleTutorial(); }
void LoadingLobbyPanelMediatorUI::OpenMainPanel() { MakeDecision().OpenMainPanel(); }

}  // namespace Halvrek::Client::Lobby
