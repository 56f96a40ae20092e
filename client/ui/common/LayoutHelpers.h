#pragma once
// Small shared pieces of the screens: content-size limiters, the edge shades of a scroll view, a
// rectangle overlap test and a particle switch.
#include <vector>

#include "client/shell/assets/TemplatesFactory.h"
#include "client/ui/ViewLink.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::UI::CommonItems {

// Lets the rectangle follow its content up to a maximum along one axis, checked every frame.
class BaseContentSizeFitter : public Engine::Component {
public:
    [[nodiscard]] bool WantsUpdate() const override { return true; }
    void OnEnable() override { Cache(); }
    void Update() override;

protected:
    [[nodiscard]] virtual bool Vertical() const = 0;
    [[nodiscard]] virtual float Maximum() const = 0;

private:
    void Cache();
    Engine::RectTransform* rectTransform = nullptr;
    Halvrek::UI::ContentSizeFitter* contentSizeFitter = nullptr;
    Halvrek::UI::LayoutElement* layoutElement = nullptr;
};

class MaxHeightContentSizeFitter final : public Engine::Cloneable<MaxHeightContentSizeFitter, BaseContentSizeFitter> {
public:
    float _maxHeight = 0;

protected:
    [[nodiscard]] bool Vertical() const override { return true; }
    [[nodiscard]] float Maximum() const override { return _maxHeight; }
};
class MaxWidthContentSizeFitter final : public Engine::Cloneable<MaxWidthContentSizeFitter, BaseContentSizeFitter> {
public:
    float _maxWidth = 0;

protected:
    [[nodiscard]] bool Vertical() const override { return false; }
    [[nodiscard]] float Maximum() const override { return _maxWidth; }
};

// Shows a shade at each edge of a scroll view that has more content beyond it.
class ScrollRectFaderUI final : public Engine::Cloneable<ScrollRectFaderUI>, public IInjectable {
public:
    static constexpr float FadeDuration = 0.25f;
    ViewLink<Halvrek::UI::ScrollRect> _descriptionScrollRect;
    ViewLink<Halvrek::UI::Image> _topFadeImage, _bottomFadeImage;

    ScrollRectFaderUI() = default;
    ScrollRectFaderUI(const ScrollRectFaderUI& other);
    void InjectDependencies(DI::DiContainer& container) override;
    void SetTweenManager(Engine::TweenManager& tweens) { tweenManager = &tweens; }

    // Listens to its scroll view (at start: a copy gets its children after it is created).
    void Start() override;
    void OnDestroy() override;
    // Vertical 1 is the top, 0 the bottom.
    void UpdateDescriptionView(Engine::Vector2 normalizedPosition);
    void SetImageState(bool isActive, Halvrek::UI::Image& image) { image.gameObject().SetActive(isActive); }

    [[nodiscard]] const Engine::TweenHandle& TopFadeSequence() const { return topFadeSequence; }
    [[nodiscard]] const Engine::TweenHandle& BottomFadeSequence() const { return bottomFadeSequence; }

private:
    void SetFade(Halvrek::UI::Image* image, Engine::TweenHandle& sequence);
    void SetUnfade(Halvrek::UI::Image* image, Engine::TweenHandle& sequence);
    Engine::TweenManager* tweenManager = nullptr;
    Engine::TweenHandle topFadeSequence, bottomFadeSequence;
    ListenerSlot listener_;
};

} // namespace Halvrek::Client::UI::CommonItems

namespace Halvrek::Client::UI::Extensions {

struct OverlapСalculator {
    // Whether the overlapped rectangle holds the upper-left, else the lower-right, corner of the other
    // rectangle (its world position and size, the size scaled down by the width factor).
    [[nodiscard]] static bool CalculationOverlap(const Engine::RectTransform& overlapedTransform,
                                                 const Engine::RectTransform& overlappingTransform, float widthFactor);
};
using OverlapCalculator = OverlapСalculator;

} // namespace Halvrek::Client::UI::Extensions

namespace Halvrek::Client::UI::Common {

class ParticleSystemController final : public Engine::Cloneable<ParticleSystemController> {
public:
    std::vector<ViewLink<Engine::ParticleSystem>> _particleSystems;
    // Restarts every system at time 0, children included, and plays it.
    void PlayParticleSystem();
    // Stops every system and clears its particles.
    void StopParticleSystem();
};

} // namespace Halvrek::Client::UI::Common
