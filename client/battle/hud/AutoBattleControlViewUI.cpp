/*
 * Writes the state of the auto-battle controls into bound UI elements, skipping an element that is
 * not bound, and runs two timed effects. The button's bounce is a tween loop that needs the
 * manager from InjectDependencies and does nothing without it. The click hint is a small task that
 * ShowClickAutoSoftTip creates and Update carries through waiting, shown and finished. OnDestroy
 * stops both effects.
 */
#include "client/battle/hud/AutoBattleControlViewUI.h"

#include <cmath>

#include <fmt/format.h>

#include "client/shell/util/StringExtensions.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle::Hud {

void AutoBattleControlViewUI::InjectDependencies(DI::DiContainer& container) {
    // Stored as a bare pointer, so the tween manager has to outlive this view's use of it.
    if (auto t = container.TryResolve<Engine::TweenManager>()) tweens = t.get();
}

void AutoBattleControlViewUI::ShowBotControl(bool status, bool isAvailableForActivate) {
    if (auto* button = _botControlButton.Get(*this)) button->SetActive(status);
    if (auto* image = _autoBotControlImage.Get(*this)) image->material = status ? std::string() : _uiGrayscaleMaterial;
    // The opacity is refreshed just when the control is shown; while hidden it keeps its last
    // value.
    if (status) UpdateAutoBattleAlpha(isAvailableForActivate);
}

void AutoBattleControlViewUI::UpdateAutoBattleAlpha(bool isAvailableForActivate) {
    if (auto* group = _canvasGroup.Get(*this)) group->alpha = isAvailableForActivate ? 1.0f : 0.7f;
}

void AutoBattleControlViewUI::UpdateBotControl(bool status) {
    if (auto* text = _autoBotControlText.Get(*this))
        text->text = Extensions::StringExtensions::Localize(status ? "MainBattlePanel/AutoOn" : "MainBattlePanel/AutoOff");
}

void AutoBattleControlViewUI::SetActiveUpdateBotControl(bool value) {
    if (auto* text = _autoBotControlText.Get(*this)) text->gameObject().SetActive(value);
}

void AutoBattleControlViewUI::ShowBattleSpeed(bool status) {
    if (auto* button = _battleSpeedButton.Get(*this)) button->SetActive(status);
}

void AutoBattleControlViewUI::UpdateBattleSpeed(int32_t speed) {
    if (auto* text = _battleSpeedText.Get(*this)) text->text = fmt::format("{0}x", speed);
}

void AutoBattleControlViewUI::UpdateCounter(int32_t count) {
    if (auto* text = _counter.Get(*this)) text->text = std::to_string(count);
}

void AutoBattleControlViewUI::SetActiveCounter(bool value) {
    if (auto* text = _counter.Get(*this)) text->gameObject().SetActive(value);
}

void AutoBattleControlViewUI::SetActiveSkippedSoftTip(bool value) {
    if (auto* tip = _skippedBuySoftTip.Get(*this)) tip->SetActive(value);
}

void AutoBattleControlViewUI::SetActiveEmptyCounterPopup(bool value) {
    if (auto* tip = _emptyCounterSoftTip.Get(*this)) tip->SetActive(value);
}

void AutoBattleControlViewUI::UpdateEmptyCounterDescriptionSoftTip(const std::string& description) {
    if (auto* text = _emptyCounterDescriptionSoftTip.Get(*this)) text->text = description;
}

void AutoBattleControlViewUI::StartAutoBattleBounce() {
    // Stops a loop that is already running, so repeated calls do not leave two loops scaling the
    // same button.
    Stop(sequence);
    auto* button = _botControlButton.Get(*this);
    if (!button || !tweens) return;
    Engine::Transform* t = &button->transform();
    Engine::TweenManager* tw = tweens;
    // Back to full size, then a one-vibration punch of -0.05 a second, for as long as it runs.
    auto first = std::make_shared<bool>(true);
    // The callback builds one round at a time. The quick return to full size belongs to the first
    // round alone, as later rounds start where the punch ended, at scale 1. The flag is shared
    // because it must outlive this call.
    sequence = TweenLoop::Start(*tweens, [tw, t, first] {
        auto round = tw->Sequence();
        if (*first) {
            round->Append(ScaleTween(*tw, *t, {1, 1, 1}, 0.25f));
            *first = false;
        }
        auto punch = TweenOf(
            *tw, t->gameObject(), [] { return 0.0f; },
            [t](float k) {
                // A sine wave that fades out as k goes from 0 to 1: the scale is 0.9625 at k =
                // 0.25, 1.0125 at k = 0.75, and back to 1 at the end, so rounds join without a
                // jump.
                const float s = 1.0f - 0.05f * std::sin(k * 3.14159265f * 2.0f) * (1.0f - k);
                t->SetLocalScale({s, s, s});
            },
            1.0f, 1.0f, Engine::Ease::Linear);
        round->Append(punch);
        return round;
    });
}

void AutoBattleControlViewUI::StopAutoBattleBounce() {
    Stop(sequence);
    auto* button = _botControlButton.Get(*this);
    if (!button || !tweens) return;
    tweens->KillTweensOf(button);
    tweens->KillTweensOf(&button->transform());
    Stop(settle);
    // The loop may have been stopped in mid-punch, so the button is eased back to full size
    // instead of being left slightly scaled.
    settle = ScaleTween(*tweens, button->transform(), {1, 1, 1}, 0.25f);
}

void AutoBattleControlViewUI::SetTipShown(bool shown) {
    if (auto* tip = _clickAutoSoftTipTransform.Get(*this)) {
        tip->gameObject().SetActive(shown);
        // Done after activation and at once, so the hint is laid out as soon as it appears.
        if (shown) Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*tip);
    }
}

void AutoBattleControlViewUI::ShowClickAutoSoftTip(int32_t delayShow) {
    // A finished task still counts, so the hint is not repeated until StopClickAutoSoftTip clears
    // the task.
    if (clickAutoSoftTipTask) return;
    clickAutoSoftTipTask = SoftTipTask{std::max(0, delayShow)};
    Update();  // a zero delay shows the hint at once
}

void AutoBattleControlViewUI::StopClickAutoSoftTip() {
    clickAutoSoftTipTask.reset();
    SetTipShown(false);
}

void AutoBattleControlViewUI::Update() {
    if (!clickAutoSoftTipTask || clickAutoSoftTipTask->finished) return;
    SoftTipTask& task = *clickAutoSoftTipTask;
    if (!task.shown) {
        // The call from ShowClickAutoSoftTip already adds one frame's time. With a delay of 2 and
        // frames of 0.5, that call reaches 0.5 and the third update after it shows the hint.
        if (task.elapsed < static_cast<float>(task.delaySteps)) {
            task.elapsed += world().loop().DeltaTime();
            if (task.elapsed < static_cast<float>(task.delaySteps)) return;
        }
        auto* empty = _emptyCounterSoftTip.Get(*this);
        // The hint gives way to an open empty-counter popup. It is dropped rather than postponed,
        // since the task is marked finished.
        if (!_clickAutoSoftTipTransform.Get(*this) || (empty && empty->activeInHierarchy())) {
            task.finished = true;
            return;
        }
        SetTipShown(true);
        task.shown = true;
        // The same counter now measures how long the hint has been visible, starting with the next
        // update.
        task.elapsed = 0;
        return;
    }
    task.elapsed += world().loop().DeltaTime();
    if (task.elapsed >= static_cast<float>(DelayHideSoftTip)) {
        SetTipShown(false);
        task.finished = true;
    }
}

void AutoBattleControlViewUI::OnDestroy() {
    // The loop's callbacks hold bare pointers to the button's transform and the tween manager, so
    // it must not go on running after this view is destroyed.
    Stop(sequence);
    Stop(settle);
    clickAutoSoftTipTask.reset();
}

}  // namespace Halvrek::Client::Battle::Hud
