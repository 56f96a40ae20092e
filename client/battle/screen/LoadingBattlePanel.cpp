/*
 * Runs the loading screen on the way to the lobby. Initialize starts the scene load and then a
 * detached coroutine that polls the loader once per frame, moves the bar in even steps and, once
 * the load reports 1, warms the lobby, fills the bar and closes the panel. The bar follows the
 * load but is smoothed, so the two can differ for some frames.
 */
#include "client/battle/screen/LoadingBattlePanel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Halvrek::Client::Battle::Screens {

void LoadingBattlePanelViewUI::SetProgress(float progress) {
    if (auto* s = slider.Get(*this)) s->SetValue(progress);
    // The tolerance keeps sums of tenths (0.1f x 3 = 0.3000001f) from reading one percent high.
    const int percent = static_cast<int>(std::ceil(progress * 100.0f - 1e-3f));
    if (auto* label = progressText.Get(*this)) label->text = std::to_string(percent) + "%";
}

LoadingBattlePanelMediatorUI::LoadingBattlePanelMediatorUI(LoadingBattlePanelViewUI& view,
                                                           std::shared_ptr<ILobbySceneLoader> scenesDirector,
                                                           std::shared_ptr<IBattleTopLayer> topUIConductor,
                                                           std::shared_ptr<IAuthConnectOffer> authDirector,
                                                           std::shared_ptr<ILobbyWarmerProxy> lobbyWarmerProxy)
    : BaseMediatorUI(view), loop_(view.world().loop()), scenesDirector_(std::move(scenesDirector)),
      topUIConductor_(std::move(topUIConductor)), authDirector_(std::move(authDirector)),
      lobbyWarmerProxy_(std::move(lobbyWarmerProxy)) {}

void LoadingBattlePanelMediatorUI::Initialize() {
    // The load starts first so that the loop polls the progress of this load.
    scenesDirector_->LoadLobby();
    ProgressLoop().Forget();
}

Tasks::Task<void> LoadingBattlePanelMediatorUI::ProgressLoop() {
    // The top layer keeps this mediator while it is stacked; the loop holds it until it has closed it.
    const std::shared_ptr<LoadingBattlePanelMediatorUI> self = shared_from_this();
    while (!loaded) {
        const float p = scenesDirector_->GetCurrentSceneLoadingProgress();
        loaded = p >= 1.0f;
        const float s = p * SceneShare;
        // The bar climbs 0.1 per frame while it is behind: at p = 0.5, s is 0.4 and the bar stops
        // once it reaches that. While p is still 0 it climbs anyway, up to the 0.8 clamp.
        if (s == 0.0f || progressToShow < s) progressToShow += StepPerFrame;
        progressToShow = std::clamp(progressToShow, 0.0f, SceneShare);
        if (auto* view = View.Get()) view->SetProgress(progressToShow);
        // Runs once, since loaded also ends the loop after this pass.
        if (loaded) lobbyWarmerProxy_->Warm();
        co_await loop_.NextFrame();
    }
    if (auto* view = View.Get()) view->SetProgress(1.0f);
    co_await loop_.DelayMilliseconds(CloseDelayMilliseconds, Tasks::DelayType::Realtime);
    topUIConductor_->ClosePanel(self);
    // The offer comes after the close, so it does not open beneath this panel; self keeps
    // authDirector_ reachable until here.
    if (authDirector_->RequireShowConnectPanel()) authDirector_->OpenAuthServiceOffer();
}

}  // namespace Halvrek::Client::Battle::Screens
