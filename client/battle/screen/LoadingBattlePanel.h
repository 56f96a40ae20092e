#pragma once
// The loading screen of the way back from a battle: opened on the top layer by ToLobbySignal, it
// starts loading the lobby, shows the progress (at most 80 % until the scene has loaded), starts the
// lobby's warming, closes itself 150 ms of real time after the load and, when the sign-in side asks
// for it, opens the offer to link the account.
#include <memory>

#include "client/battle/screen/BattleScreens.h"
#include "client/shell/startup/StartSceneServices.h"
#include "client/ui/ViewLink.h"
#include "client/ui/top/TopUIConductor.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Battle::Screens {

// The scene director's lobby load.
class ILobbySceneLoader {
public:
    virtual ~ILobbySceneLoader() = default;
    // Starts the load; not awaited.
    virtual void LoadLobby() = 0;
    // 0..1 for the load under way, 0 when none runs.
    [[nodiscard]] virtual float GetCurrentSceneLoadingProgress() const = 0;
};

// The sign-in side's offer to link the guest account (AuthDirector).
class IAuthConnectOffer {
public:
    virtual ~IAuthConnectOffer() = default;
    [[nodiscard]] virtual bool RequireShowConnectPanel() const = 0;
    virtual void OpenAuthServiceOffer() = 0;
};

class LoadingBattlePanelViewUI final : public Engine::Cloneable<LoadingBattlePanelViewUI, UI::BaseViewUI> {
public:
    // Slider = progress; label = progress in whole percent, rounded up, then "%".
    void SetProgress(float progress);
    UI::ViewLink<Halvrek::UI::Slider> slider;
    UI::ViewLink<Halvrek::UI::Text> progressText;
};

class LoadingBattlePanelMediatorUI final : public UI::BaseMediatorUI<LoadingBattlePanelViewUI>,
                                           public Halvrek::UI::Common::LoadingBattlePanelMediatorUI,
                                           public std::enable_shared_from_this<LoadingBattlePanelMediatorUI> {
public:
    static constexpr float SceneShare = 0.8f;
    static constexpr float StepPerFrame = 0.1f;
    static constexpr int64_t CloseDelayMilliseconds = 150;

    LoadingBattlePanelMediatorUI(LoadingBattlePanelViewUI& view,
                                 std::shared_ptr<ILobbySceneLoader> scenesDirector, std::shared_ptr<IBattleTopLayer> topUIConductor,
                                 std::shared_ptr<IAuthConnectOffer> authDirector, std::shared_ptr<ILobbyWarmerProxy> lobbyWarmerProxy);

    // Starts the lobby load, then the progress loop, which runs on by itself.
    void Initialize() override;
    [[nodiscard]] float ProgressToShow() const { return progressToShow; }

private:
    Tasks::Task<void> ProgressLoop();

    Tasks::FrameLoop& loop_;
    std::shared_ptr<ILobbySceneLoader> scenesDirector_;
    std::shared_ptr<IBattleTopLayer> topUIConductor_;
    std::shared_ptr<IAuthConnectOffer> authDirector_;
    std::shared_ptr<ILobbyWarmerProxy> lobbyWarmerProxy_;
    bool loaded = false;
    float progressToShow = 0;
};

}  // namespace Halvrek::Client::Battle::Screens
