/*
 * Turns navigation clicks into hub signals and plays scale steps on pressed buttons. Each
 * behaviour gets its service by injection or a setter, and without it a click or press does
 * nothing.
 */
#include "client/ui/common/Buttons.h"

#include "platform/di/DiContainer.h"

namespace Halvrek::UI::Common::Buttons {

void UINavigationButton::InjectDependencies(DI::DiContainer& container) {
    if (auto hub = container.TryResolve<Signals::SignalHub>()) signalBus = hub.get();
}

void UINavigationButton::Start() {
    _button = gameObject().GetComponent<Halvrek::UI::Button>();
    if (!_button) return;
    // The hub is tested at click time, so one supplied after Start is still used.
    _button->onClick.AddListener([this] {
        if (signalBus) signalBus->Fire(NavigationButtonClickSignal{buttonType});
    });
}

// The sequence handles are not copied, so destroying a copy cannot kill the original's animations.
TweenedButton::TweenedButton(const TweenedButton& other)
    : Behaviour(other), buttonDownScale(other.buttonDownScale), buttonUpScale_1(other.buttonUpScale_1),
      buttonUpScale_2(other.buttonUpScale_2), CompleteClickAnimation(other.CompleteClickAnimation), tweenManager(other.tweenManager) {}

void TweenedButton::InjectDependencies(DI::DiContainer& container) {
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweenManager = tweens.get();
}

Engine::TweenHandle TweenedButton::Scale(float end, float duration) {
    auto tween = tweenManager->DOScale(transform(), end, duration);
    tween->ease = Engine::Ease::InOutCubic;
    return tween;
}

void TweenedButton::ButtonDown() {
    if (!tweenManager) return;
    downSequence = tweenManager->Sequence();
    downSequence->Append(Scale(buttonDownScale, 0.04f));
}

void TweenedButton::ButtonUp() {
    if (!tweenManager) return;
    upSequence = tweenManager->Sequence();
    upSequence->Append(Scale(buttonUpScale_1, 0.08f)).Append(Scale(buttonUpScale_2, 0.06f));
}

// The steps run in order for 0.04 + 0.08 + 0.06 = 0.18 in total. With the default scales the
// button goes to 0.48, then 0.52, and settles at 0.5 before CompleteClickAnimation is raised.
void TweenedButton::ButtonClick() {
    if (!tweenManager) return;
    clickSequence = tweenManager->Sequence();
    clickSequence->Append(Scale(buttonDownScale, 0.04f)).Append(Scale(buttonUpScale_1, 0.08f)).Append(Scale(buttonUpScale_2, 0.06f));
    clickSequence->onComplete = [this] { CompleteClickAnimation.Invoke(); };
}

// The click sequence's completion callback captures this, so it must not run after the component
// is gone.
void TweenedButton::OnDestroy() {
    for (auto* sequence : {&downSequence, &upSequence, &clickSequence})
        if (*sequence) (*sequence)->Kill(false);
}

} // namespace Halvrek::UI::Common::Buttons
