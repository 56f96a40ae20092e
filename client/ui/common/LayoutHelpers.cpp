/*
 * Component code that turns layout, scroll and geometry values into what the screen shows. The
 * size limiter compares the preferred size with a maximum in Update and either lets the fitter
 * work or fixes the size itself. The scroll fader maps the scroll position to two shades, each
 * with its own tween handle, so one edge can fade without disturbing the other. The overlap test
 * and the particle calls keep no state between calls.
 */
#include "client/ui/common/LayoutHelpers.h"

#include <algorithm>

#include "platform/di/DiContainer.h"
#include "platform/ui/UITweens.h"

namespace Halvrek::Client::UI::CommonItems {

using FitMode = Halvrek::UI::ContentSizeFitter::FitMode;

// Any of the three may come back null, the rectangle too when the transform is of another kind.
// Update then looks them up again in each frame and leaves the size alone until all are found.
void BaseContentSizeFitter::Cache() {
    rectTransform = dynamic_cast<Engine::RectTransform*>(&transform());
    contentSizeFitter = gameObject().GetComponent<Halvrek::UI::ContentSizeFitter>();
    layoutElement = gameObject().GetComponent<Halvrek::UI::LayoutElement>();
}

void BaseContentSizeFitter::Update() {
    if (!rectTransform || !contentSizeFitter || !layoutElement) Cache();
    if (!rectTransform || !contentSizeFitter || !layoutElement) return;
    const bool vertical = Vertical();
    const float preferred = vertical ? layoutElement->preferredHeight : layoutElement->preferredWidth;
    FitMode& fit = vertical ? contentSizeFitter->verticalFit : contentSizeFitter->horizontalFit;
    // A size equal to the maximum still follows the content. With a maximum of 300, a preferred
    // height of 420 frees the fitter's axis and sets 300, while 300 or less hands the axis back to
    // the fitter.
    if (preferred > Maximum()) {
        fit = FitMode::Unconstrained;
        rectTransform->SetSizeWithCurrentAnchors(!vertical, Maximum());
    } else {
        fit = FitMode::PreferredSize;
        contentSizeFitter->SetLayout();
    }
}

// The tween handles and the listener are left out on purpose: a copy holding the same handle would
// kill the fades of its source. The copy subscribes for itself in Start.
ScrollRectFaderUI::ScrollRectFaderUI(const ScrollRectFaderUI& other)
    : Cloneable(other), _descriptionScrollRect(other._descriptionScrollRect), _topFadeImage(other._topFadeImage),
      _bottomFadeImage(other._bottomFadeImage), tweenManager(other.tweenManager) {}

void ScrollRectFaderUI::InjectDependencies(DI::DiContainer& container) {
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweenManager = tweens.get();
}

void ScrollRectFaderUI::Start() {
    if (auto* scroll = _descriptionScrollRect.Get(*this))
        listener_.id = scroll->onValueChanged.AddListener([this](Engine::Vector2 p) { UpdateDescriptionView(p); });
}

void ScrollRectFaderUI::OnDestroy() {
    // The completion step of a fade-out captures this, so running fades are ended before the
    // component goes.
    for (auto* sequence : {&topFadeSequence, &bottomFadeSequence})
        if (*sequence) (*sequence)->Kill(false);
}

void ScrollRectFaderUI::UpdateDescriptionView(Engine::Vector2 normalizedPosition) {
    auto* top = _topFadeImage.Get(*this);
    auto* bottom = _bottomFadeImage.Get(*this);
    const float y = normalizedPosition.y;
    // At 0.02 only the top shade stays, at 0.97 only the bottom one, at 0.5 both. The limits 0.05
    // and 0.95 themselves count as the middle.
    if (y < 0.05f) {
        SetFade(top, topFadeSequence);
        SetUnfade(bottom, bottomFadeSequence);
    } else if (y > 0.95f) {
        SetUnfade(top, topFadeSequence);
        SetFade(bottom, bottomFadeSequence);
    } else {
        SetFade(top, topFadeSequence);
        SetFade(bottom, bottomFadeSequence);
    }
}

void ScrollRectFaderUI::SetFade(Halvrek::UI::Image* image, Engine::TweenHandle& sequence) {
    // The active flag is the shade's state. Scroll events come in quick succession, and an image
    // already active returns here so that its fade-in is not started anew each time.
    if (!image || image->gameObject().activeSelf()) return;
    if (sequence) sequence->Kill(false);
    SetImageState(true, *image);
    if (!tweenManager) {
        image->color.a = 1;
        return;
    }
    sequence = Halvrek::UI::DOFade(*tweenManager, *image, 1, FadeDuration);
}

void ScrollRectFaderUI::SetUnfade(Halvrek::UI::Image* image, Engine::TweenHandle& sequence) {
    if (!image || !image->gameObject().activeSelf()) return;
    if (sequence) sequence->Kill(false);
    // The image is fetched again through the reference when the fade ends, and nothing is hidden
    // if that gives null.
    Engine::Ref<Halvrek::UI::Image> target(image);
    auto hide = [this, target] {
        if (auto* i = target.Get()) SetImageState(false, *i);
    };
    if (!tweenManager) {
        image->color.a = 0;
        hide();
        return;
    }
    // Deactivation waits for the end of the fade, as an inactive image would not show it.
    sequence = Halvrek::UI::DOFade(*tweenManager, *image, 0, FadeDuration);
    sequence->onComplete = hide;
}

} // namespace Halvrek::Client::UI::CommonItems

namespace Halvrek::Client::UI::Extensions {

bool OverlapСalculator::CalculationOverlap(const Engine::RectTransform& overlapedTransform, const Engine::RectTransform& overlappingTransform,
                                           float widthFactor) {
    const Engine::Vector3 p = overlappingTransform.position();
    const Engine::Vector2 s = overlappingTransform.sizeDelta;
    const auto corners = overlapedTransform.GetWorldCorners();
    // The extremes of the four corners give an upright box, so a rotated rectangle is tested by
    // its bounds.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    auto contains = [&](float x, float y) { return x >= minX && x <= maxX && y >= minY && y <= maxY; };
    // The position is taken as the centre, and the factor, which must not be zero, divides both
    // sides. For position (100, 100), size (40, 20) and factor 2, the halves are 10 and 5, and the
    // points tested are (90, 105) and (110, 95). Points on the edge count as inside.
    const float halfW = s.x * 0.5f / widthFactor;
    const float halfH = s.y * 0.5f / widthFactor;
    if (contains(p.x - halfW, p.y + halfH)) return true;
    return contains(p.x + halfW, p.y - halfH);
}

} // namespace Halvrek::Client::UI::Extensions

namespace Halvrek::Client::UI::Common {

void ParticleSystemController::PlayParticleSystem() {
    for (const auto& link : _particleSystems)
        if (auto* system = link.Get(*this)) {
            system->Simulate(0, true, true);
            system->Play();
        }
}

void ParticleSystemController::StopParticleSystem() {
    for (const auto& link : _particleSystems)
        if (auto* system = link.Get(*this)) system->Stop(true, Engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
}

} // namespace Halvrek::Client::UI::Common
