#pragma once
// Small behaviours that lobby templates put on their objects: the loading sword spinner, the
// background scaler, the soft-tip bounce, the progress-bar length and the animation-event holder of
// the card-details upgrade animation.
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Tweens.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Lobby {

class TweenUser : public IInjectable {
public:
    void InjectDependencies(DI::DiContainer& container) override;
    Engine::TweenManager* tweens = nullptr;
};

// An endless full turn (-360 degrees about z) a second while enabled; unrotated when disabled.
class LoadingDots final : public Engine::Cloneable<LoadingDots>, public TweenUser {
public:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Transform* _swordsRectTransform = nullptr;
    Engine::TweenHandle rotateSequence;
};

// Scales its object to cover a screen of any shape from the 1624 x 750 reference.
class BackgroundImageScalerUI final : public Engine::Cloneable<BackgroundImageScalerUI> {
public:
    void OnEnable() override;
    [[nodiscard]] static float ScaleFor(float width, float height);
};

// An endless punch of its anchored position along a direction while enabled.
class SoftTipsAnimationUI final : public Engine::Cloneable<SoftTipsAnimationUI>, public TweenUser {
public:
    void OnEnable() override;
    void OnDisable() override { StopAnimation(); }
    void StopAnimation();
    void SaveAnchoredPosition();
    Mathf::Vector2 _vectorTweenDirection{0, 1};
    Engine::RectTransform* _rootRectTransform = nullptr;
    Mathf::Vector2 _startPosition{};
    Engine::TweenHandle sequence;
};

// A progress image whose width reaches a screen x position.
class BackGroundProgressUI final : public Engine::Cloneable<BackGroundProgressUI> {
public:
    void SetLength(float progressPos, float widthFactor);
    float offset = 0;
    Engine::RectTransform* _currentProgressImage = nullptr;
};

// The card-details parameter views (collection and deck screens).
class ICardParametersView {
public:
    virtual ~ICardParametersView() = default;
    virtual void UpdateAfterGrade() = 0;
    virtual void UpdateSquadInfoPanel() = 0;
};

class AnimationEventHolderParameterUI final : public Engine::Cloneable<AnimationEventHolderParameterUI> {
public:
    void UpdateValueParameter();
    void UpdateSquadInfo();
    bool _isUpdate = false;
    ICardParametersView* _squadParameters = nullptr;
    ICardParametersView* _spellParameters = nullptr;
};

}  // namespace Halvrek::Client::Lobby
