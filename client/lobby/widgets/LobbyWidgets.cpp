/*
 * Drives small visual behaviours of lobby objects: two tween sequences started on enable and
 * killed on stop, a background scale taken from the screen size, a bar width and calls passed on
 * to card views. The sequences need the tween manager, so injection has to come before OnEnable;
 * without it the spinner and the tip stay still. The sequence handle links start and stop, and a
 * restart kills the old sequence first so that two never move one object.
 */
#include "client/lobby/widgets/LobbyWidgets.h"

#include <algorithm>
#include <cmath>

#include "platform/di/DiContainer.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Lobby {

void TweenUser::InjectDependencies(DI::DiContainer& container) {
    // Kept as a plain pointer, so the manager must outlive this object.
    if (auto t = container.TryResolve<Engine::TweenManager>()) tweens = t.get();
}

void LoadingDots::OnEnable() {
    if (rotateSequence) rotateSequence->Kill();
    rotateSequence.reset();
    if (!tweens || !_swordsRectTransform) return;
    Engine::Transform* swords = _swordsRectTransform;
    // Relative full turns, one a second, for as long as the spinner shows.
    auto start = std::make_shared<float>(0);
    rotateSequence = tweens->Sequence();
    for (int turn = 0; turn < 3600; ++turn) {
        // The getter stores the current angle and returns 0, so the setter receives the fraction
        // of a turn: from 30 degrees, t = 0.25 gives -60.
        auto spin = tweens->To([start, swords] {
            *start = swords->localEulerAngles().z;
            return 0.0f;
        }, [start, swords](float t) { swords->SetLocalEulerAngles({0, 0, *start - 360.0f * t}); }, 1.0f, 1.0f);
        // Constant speed hides the joins between turns.
        spin->ease = Engine::Ease::Linear;
        rotateSequence->Append(spin);
    }
}

void LoadingDots::OnDisable() {
    if (rotateSequence) rotateSequence->Kill();
    rotateSequence.reset();
    if (_swordsRectTransform) _swordsRectTransform->SetLocalEulerAngles({0, 0, 0});
}

// Divides the larger of the two screen-to-reference factors by the smaller, then enlarges by 1.08.
// For 2048 x 1536 the factors are 1.261 and 2.048, giving 1.624 and finally about 1.75. Both sizes
// must be positive.
float BackgroundImageScalerUI::ScaleFor(float width, float height) {
    const float wq = width / 1624.0f;
    const float hq = height / 750.0f;
    const float m = std::min(wq, hq);
    const float ratio = width / height;
    float s;
    // Around 16:9 the result is averaged with 1 instead: 1920 x 1080 gives (1 + 1.218) / 2, about
    // 1.2 after the 1.08.
    if (ratio >= 1.7f && ratio <= 1.8f)
        s = (width / m / 1624.0f + height / m / 750.0f) / 2;
    else if (std::abs(m - wq) < 0.01f)
        s = height / m / 750.0f;
    else
        s = width / m / 1624.0f;
    return 1.08f * s;
}

void BackgroundImageScalerUI::OnEnable() {
    const auto& screen = world().screen;
    const float scale = ScaleFor(static_cast<float>(screen.width), static_cast<float>(screen.height));
    transform().SetLocalScale({scale, scale, scale});
}

void SoftTipsAnimationUI::OnEnable() {
    if (!_rootRectTransform) return;
    _rootRectTransform->SetAnchoredPosition(_startPosition);
    StopAnimation();
    if (!tweens) return;
    Engine::RectTransform* root = _rootRectTransform;
    const Mathf::Vector2 rest = _startPosition;
    const Mathf::Vector2 punch{_vectorTweenDirection.x * 10, _vectorTweenDirection.y * 10};
    sequence = tweens->Sequence();
    for (int i = 0; i < 3000; ++i) {
        // One punch over 1.2 s: out along the direction and back to rest.
        auto out = tweens->To([] { return 0.0f; },
                              [root, rest, punch](float t) { root->SetAnchoredPosition({rest.x + punch.x * t, rest.y + punch.y * t}); },
                              1.0f, 0.6f);
        auto back = tweens->To([] { return 1.0f; },
                               [root, rest, punch](float t) { root->SetAnchoredPosition({rest.x + punch.x * t, rest.y + punch.y * t}); },
                               0.0f, 0.6f);
        sequence->Append(out);
        sequence->Append(back);
    }
}

void SoftTipsAnimationUI::StopAnimation() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

// Call this at rest: during a punch the displaced position would become the new rest.
void SoftTipsAnimationUI::SaveAnchoredPosition() {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform())) _startPosition = rect->anchoredPosition();
}

void BackGroundProgressUI::SetLength(float progressPos, float widthFactor) {
    if (!_currentProgressImage) return;
    // With offset 5, a target 200 to the right of the image and factor 0.5, the width is 105. A
    // target left of the image gives less than offset.
    _currentProgressImage->sizeDelta.x = offset + (progressPos - _currentProgressImage->position().x) * widthFactor;
}

void AnimationEventHolderParameterUI::UpdateValueParameter() {
    // The flag gates only the value refresh; UpdateSquadInfo runs regardless.
    if (!_isUpdate) return;
    if (_squadParameters) _squadParameters->UpdateAfterGrade();
    if (_spellParameters) _spellParameters->UpdateAfterGrade();
}

void AnimationEventHolderParameterUI::UpdateSquadInfo() {
    if (_squadParameters) _squadParameters->UpdateSquadInfoPanel();
    if (_spellParameters) _spellParameters->UpdateSquadInfoPanel();
}

}  // namespace Halvrek::Client::Lobby
