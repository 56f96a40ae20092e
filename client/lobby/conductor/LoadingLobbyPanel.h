#pragma once
// The lobby's first panel: one frame after it is shown it decides what the lobby opens with (the
// first battle tutorial, a fast return to matchmaking, rejoining a battle, the privacy policy or the
// main panel with its start-up popups). Also the restart panel of the soft restart.
#include <memory>

#include "client/lobby/conductor/LobbyConductorForward.h"
#include "client/lobby/conductor/LobbyScreenFaces.h"
#include "client/lobby/conductor/LobbyServices.h"
#include "client/services/MetaServicePorts.h"
#include "client/ui/MediatorUI.h"
#include "platform/tasks/StepRoutines.h"

namespace Halvrek::Client::Lobby {

// What the loading decision starts (the game director and the game-entry director).
class ILobbyBattleEntry {
public:
    virtual ~ILobbyBattleEntry() = default;
    [[nodiscard]] virtual bool IsReconnected() const = 0;
    virtual void ReconnectInBattle() = 0;
    [[nodiscard]] virtual bool IsFastStart() const = 0;
    virtual void ResetFastBattle() = 0;
    virtual Tasks::Task<void> FindPVP() = 0;
    virtual void StartTutorial() = 0;
    virtual void StartTraining() = 0;
};

// Turns its spinner every frame, swelling and fading between 0 and 180 degrees a second.
class LoadingLobbyPanelViewUI final : public Engine::Cloneable<LoadingLobbyPanelViewUI, UI::BaseViewUI> {
public:
    [[nodiscard]] bool WantsUpdate() const override { return true; }
    void Update() override;
    // Degrees per second at a time since start-up.
    [[nodiscard]] static float SpinSpeed(double time);

    Engine::Transform* _progressTransform = nullptr;
};

class LoadingLobbyPanelMediatorUI final : public UI::BaseMediatorUI<LoadingLobbyPanelViewUI>, public LoadingLobbyPanel {
public:
    LoadingLobbyPanelMediatorUI(LoadingLobbyPanelViewUI& view, std::shared_ptr<ILobbyBattleEntry> gameEntryDirector,
                                std::shared_ptr<LobbyConductorUI> conductorUI, std::shared_ptr<Services::IMetaModelFeed> metaModelDirector,
                                std::shared_ptr<ITutorialDirector> tutorialDirector,
                                std::shared_ptr<ILobbyEntryDirector> lobbyEntryDirector);

    // Starts the decision and returns; it runs to its end even after the start-up closed this panel.
    void Initialize() override;
    Tasks::Task<void> ShowMainPanel();
    void StartBattleTutorial();
    void OpenMainPanel();

    // The decision's collaborators, held by the decision itself.
    struct Decision {
        std::shared_ptr<ILobbyBattleEntry> entry;
        std::weak_ptr<LobbyConductorUI> conductor;  // the stack holds the accepted actions that hold this
        std::shared_ptr<Services::IMetaModelFeed> models;
        std::shared_ptr<ITutorialDirector> tutorials;
        std::shared_ptr<ILobbyEntryDirector> lobbyEntry;
        [[nodiscard]] bool TermsViewed() const;
        void StartBattleTutorial() const;
        void OpenMainPanel() const;
        // The step as an accepted action (made outside the coroutine that opens the policy).
        [[nodiscard]] std::function<void()> Then(void (Decision::*step)() const) const;
    };

private:
    [[nodiscard]] Decision MakeDecision() const;

    std::shared_ptr<ILobbyBattleEntry> gameEntryDirector_;
    std::shared_ptr<LobbyConductorUI> conductorUI_;
    std::shared_ptr<Services::IMetaModelFeed> metaModelDirector_;
    std::shared_ptr<ITutorialDirector> tutorialDirector_;
    std::shared_ptr<ILobbyEntryDirector> lobbyEntryDirector_;
    Tasks::FrameLoop& loop_;
};

class RestartGameLoadingPanelViewUI final : public Engine::Cloneable<RestartGameLoadingPanelViewUI, UI::BaseViewUI> {};
class RestartGameLoadingPanelMediatorUI final : public UI::BaseMediatorUI<RestartGameLoadingPanelViewUI> {
public:
    using BaseMediatorUI::BaseMediatorUI;
};

}  // namespace Halvrek::Client::Lobby
