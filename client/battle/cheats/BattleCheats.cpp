/*
 * Drives the battle's cheat panel: choosing a tab shows its view and hides the others. The
 * graphics and audio tabs build their controls from the current settings on Show, with callbacks
 * that write each change back. Dropdowns work with indexes, so values are converted where the two
 * differ. Listeners are paired with their removal: Show and Hide for the panel's close event,
 * Awake and OnDestroy for the lobby button.
 */
#include "client/battle/cheats/BattleCheats.h"

#include <cmath>

namespace Halvrek::Client::Battle::Cheats {

int32_t BattleCheatsDirector::CurrentResolutionFactorIndex() const {
    // Counts steps above the minimum. If the minimum were 0.5 and the step 0.25, a factor of 1.0
    // would give index 2. Rounding matters because a float quotient just under 2 would be cut to 1
    // by a plain cast.
    return static_cast<int32_t>(std::lround((graphics_->CurrentResolutionFactor() - MinResolutionFactor) / StepResolutionFactor));
}

void CommonCheatBattleTabViewUI::Show() {
    BaseCheatTabViewUI::Show();
    const auto c = colors ? colors() : std::nullopt;
    if (!c) return;
    if (auto* squad = squadDebugButton.Get()) squad->color = c->squadRadius;
    if (auto* unit = unitDebugButton.Get()) unit->color = c->unitRadius;
}

void GraphicsQualityCheatBattleTabViewUI::Show() {
    BaseCheatTabViewUI::Show();
    Engine::RenderSettings& render = world().renderSettings;
    if (cheatsDirector) {
        auto director = cheatsDirector;
        InitDropDown(static_cast<BattleCheatsDirector::ResolutionFactor>(director->CurrentResolutionFactorIndex()),
                     BattleCheatsDirector::ResolutionFactorNames, true,
                     [director](int index) { director->SetCurrentResolutionFactor(index); });
    }
    Engine::RenderSettings* settings = &render;
    InitDropDown(static_cast<ShadowQuality>(render.shadows), ShadowQualityNames, true,
                 [settings](int index) { settings->shadows = static_cast<Engine::ShadowQuality>(index); });
    // Maps the setting to a list index, rounding down: 8 or more gives 3, 4 to 7 gives 2, 2 or 3
    // gives 1, and less gives 0.
    const int aa = render.antiAliasing >= 8 ? 3 : render.antiAliasing >= 4 ? 2 : render.antiAliasing >= 2 ? 1 : 0;
    auto director = cheatsDirector;
    InitDropDown(static_cast<AntiAliasing>(aa), AntiAliasingNames, true, [director](int index) {
        if (director) director->SetAntiAliasing(index);
    });
    // Index 4 stays selected when no entry of SkinWeightsValues equals the current setting.
    int skin = 4;
    for (size_t i = 0; i < SkinWeightsValues.size(); ++i)
        if (SkinWeightsValues[i] == render.skinWeights) skin = static_cast<int>(i);
    InitDropDown(static_cast<SkinWeights>(skin), SkinWeightsNames, true, [settings](int index) {
        if (index >= 0 && static_cast<size_t>(index) < SkinWeightsValues.size()) settings->skinWeights = SkinWeightsValues[static_cast<size_t>(index)];
    });
    if (graphics) {
        ICheatGraphicsQuality* g = graphics;
        InitToggle("VSync", g->IsVSyncActive(), false, [g](bool value) { g->SetVSyncActive(value); });
    }
}

void AudioCheatBattleTabViewUI::Show() {
    BaseCheatTabViewUI::Show();
    if (!audioSettings) return;
    for (const auto& entry : audioSettings->_audioMixers) {
        const MixerGroup type = entry._type;
        auto settings = audioSettings;
        InitSlider(std::string(MixerGroupName(type)), entry._volume, 0, 1.25f, true, [settings, type](float value) {
            // Finds the mixer by type on each change instead of keeping a reference to the loop's
            // entry, which could dangle if the list were rebuilt.
            for (auto& mixer : settings->_audioMixers)
                if (mixer._type == type) {
                    mixer._volume = value;
                    return;
                }
        });
    }
}

void CheatBattlePanelViewUI::OnClickTab(int32_t id) {
    for (Tab& tab : _tabs) {
        BaseCheatBattleTabViewUI* view = tab._tabView.Get();
        // The id is compared with the view's Type, not with the tab's place in the list. A tab
        // without a view is never selected and gets colour 0.
        const bool selected = view && static_cast<int32_t>(view->Type()) == id;
        if (auto* image = tab._buttonImage.Get()) image->color = _tabButtonColors[selected ? 1 : 0];
        if (!view) continue;
        if (selected)
            view->Show();
        else
            view->Hide();
    }
}

void CheatBattlePanelMediatorUI::Show() {
    CheatBattlePanelViewUI* view = View.Get();
    if (!view) return;
    view->OnClickTab(0);
    // Added only when none is held, so a second Show without a Hide between them doesn't register
    // the close action twice.
    if (!closeListener) closeListener = view->CloseCheats.AddListener([this] { topUIConductor->CloseTopPanel(); });
}

void CheatBattlePanelMediatorUI::Hide() {
    if (CheatBattlePanelViewUI* view = View.Get(); view && closeListener) view->CloseCheats.RemoveListener(closeListener);
    // Zero means no listener is held, which lets the next Show add one again.
    closeListener = 0;
}

void BackToLobbyButtonUI::Awake() {
    if (auto* button = gameObject().GetComponent<Halvrek::UI::Button>())
        listener = button->onClick.AddListener([this] {
            if (scenes) scenes->LoadSceneAsync(LobbySceneName);
        });
}

void BackToLobbyButtonUI::OnDestroy() {
    // The listener captures this component, so it must not outlive it on the button.
    if (auto* button = gameObject().GetComponent<Halvrek::UI::Button>(); button && listener) button->onClick.RemoveListener(listener);
}

}  // namespace Halvrek::Client::Battle::Cheats
