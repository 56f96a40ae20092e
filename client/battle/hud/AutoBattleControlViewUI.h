#pragma once
// The auto-battle corner of the main battle panel: the auto-battle button with its on/off label and
// attention bounce, the battle-speed button, the token counter and three soft tips (the invitation to
// press auto battle, the no-token hint with its price, the skipped purchase). It draws only; the main
// battle panel decides what it shows.
#include <cstdint>
#include <string>

#include "client/battle/hud/HudTweens.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/ui/ViewLink.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Battle::Hud {

class AutoBattleControlViewUI final : public Engine::Cloneable<AutoBattleControlViewUI, Engine::Behaviour<AutoBattleControlViewUI>>,
                                      public IInjectable {
public:
    template <class T>
    using Link = UI::ViewLink<T>;
    static constexpr int32_t DelayHideSoftTip = 10;

    Link<Halvrek::UI::CanvasGroup> _canvasGroup;
    Link<Engine::GameObject> _botControlButton;
    Link<Halvrek::UI::Text> _autoBotControlText;
    Link<Halvrek::UI::Image> _autoBotControlImage;
    Link<Engine::GameObject> _battleSpeedButton;
    Link<Halvrek::UI::Text> _battleSpeedText;
    std::string _uiGrayscaleMaterial;
    Link<Engine::RectTransform> _clickAutoSoftTipTransform;
    Link<Halvrek::UI::Text> _counter;
    Link<Engine::GameObject> _emptyCounterSoftTip;
    Link<Halvrek::UI::Text> _emptyCounterDescriptionSoftTip;
    Link<Engine::GameObject> _skippedBuySoftTip;

    void InjectDependencies(DI::DiContainer& container) override;
    void CustomInject(Engine::TweenManager* tweenManager) { tweens = tweenManager; }

    void ShowBotControl(bool status, bool isAvailableForActivate);
    void UpdateAutoBattleAlpha(bool isAvailableForActivate);
    void UpdateBotControl(bool status);
    void SetActiveUpdateBotControl(bool value);
    void ShowBattleSpeed(bool status);
    void UpdateBattleSpeed(int32_t speed);
    void UpdateCounter(int32_t count);
    void SetActiveCounter(bool value);
    void SetActiveSkippedSoftTip(bool value);
    void SetActiveEmptyCounterPopup(bool value);
    void UpdateEmptyCounterDescriptionSoftTip(const std::string& description);
    void StartAutoBattleBounce();
    void StopAutoBattleBounce();
    void ShowClickAutoSoftTip(int32_t delayShow);
    void StopClickAutoSoftTip();

    [[nodiscard]] bool IsBouncing() const { return sequence != nullptr; }
    [[nodiscard]] bool HoldsClickAutoSoftTip() const { return clickAutoSoftTipTask.has_value(); }

    void Update() override;
    void OnDestroy() override;

private:
    // The invitation hint's timer: whole one-second steps on scaled time.
    struct SoftTipTask {
        int32_t delaySteps = 0;
        float elapsed = 0;
        bool shown = false;
        bool finished = false;
    };
    void SetTipShown(bool shown);
    Engine::TweenManager* tweens = nullptr;
    std::optional<SoftTipTask> clickAutoSoftTipTask;
    LoopHandle sequence;
    Engine::TweenHandle settle;
};

}  // namespace Halvrek::Client::Battle::Hud
