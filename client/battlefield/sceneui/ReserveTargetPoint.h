#pragma once
// The placement marker of a dragged card: the card's name and level facing the camera, the squad or
// spell parts, a spell's area ring, the card's cost and the not-enough-mana warning with the current mana.
#include <memory>
#include <string>
#include <vector>

#include "client/battlefield/effects/PooledObject.h"
#include "client/battlefield/effects/SceneEffects.h"
#include "client/battlefield/views/ChildRef.h"
#include "platform/engine/Tweens.h"

namespace Halvrek::UI {
class Text;
class Image;
class CanvasGroup;
}  // namespace Halvrek::UI

namespace Halvrek::Client::Battle {

class ReserveTargetPoint : public Effects::BasePooledObject, public IInjectable {
public:
    static constexpr float FadeNotEnoughManaSeconds = 0.75f;
    static constexpr const char* LevelShortKey = "LevelShort";

    ChildRef<Engine::Transform> _dataContainerTransform;
    ChildRef<Halvrek::UI::Text> _nameText;
    ChildRef<Effects::FakeProjectorScaler> _spellAreaProjectrScaler;
    std::vector<ChildRef<Engine::Transform>> _squadObjects;
    std::vector<ChildRef<Engine::Transform>> _spellObjects;
    ChildRef<Halvrek::UI::CanvasGroup> _notEnoughManaCanvasGroup;
    ChildRef<Halvrek::UI::Text> _currentManaText;
    ChildRef<Halvrek::UI::Text> _targetManaText;
    // The aimed card's picture; hidden while the card has none.
    ChildRef<Halvrek::UI::Image> _cardImage;

    void InjectDependencies(DI::DiContainer& container) override;

    using BasePooledObject::Setup;
    void Setup(bool isSpell, const std::string& name, int32_t cardLevel, float radius, int32_t targetMana);
    void ShowNotEnoughMana(bool status, int32_t currentMana);
    void SetCardPicture(const std::string& sprite);
    // The warning is hidden or fading out (its hide tween exists).
    [[nodiscard]] bool IsFadeNotEnoughManaPlaying() const { return warningHidden_; }

    void OnDisable() override;
    void OnDestroy() override;
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ReserveTargetPoint>(*this); }

private:
    void SetWarningAlpha(float alpha) const;
    [[nodiscard]] float WarningAlpha() const;
    void KillFade();

    std::shared_ptr<Engine::TweenManager> tweens_;
    Engine::TweenHandle fadeNotEnoughManaSequence;
    bool warningHidden_ = false;
};

}  // namespace Halvrek::Client::Battle
