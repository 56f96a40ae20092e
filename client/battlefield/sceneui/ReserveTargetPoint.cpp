/*
 * Fills the marker for the aimed card and runs its not-enough-mana warning. Setup writes the
 * texts, picks the squad or spell parts and turns the warning off, so ShowNotEnoughMana(true, ...)
 * has to come after it. The warning's state is warningHidden_ plus an optional fade tween, and
 * OnDisable and OnDestroy stop that tween.
 */
#include "client/battlefield/sceneui/ReserveTargetPoint.h"

#include "client/shell/util/LocalizationTable.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Battle {

void ReserveTargetPoint::InjectDependencies(DI::DiContainer& container) { tweens_ = container.TryResolve<Engine::TweenManager>(); }

void ReserveTargetPoint::Setup(bool isSpell, const std::string& name, int32_t cardLevel, float radius, int32_t targetMana) {
    if (const Engine::Camera* camera = world().MainCamera()) {
        const Engine::Vector3 angles = camera->transform().eulerAngles();
        // The camera's turn goes to the whole marker and its tilt to the text block alone, so the
        // ground parts stay level. With camera angles (50, 180, 0) the marker gets (0, 180, 0) and
        // the block (50, 0, 0).
        transform().SetLocalEulerAngles({0, angles.y, 0});
        if (Engine::Transform* block = _dataContainerTransform.Resolve(gameObject())) block->SetLocalEulerAngles({angles.x, 0, 0});
    }
    if (Halvrek::UI::Text* text = _nameText.Resolve(gameObject())) {
        // Without a translation the key itself is shown, as in "LevelShort 3".
        const std::string level = LocalizationTable::Current().Text(LevelShortKey).value_or(LevelShortKey);
        text->text = name + "\n" + level + " " + std::to_string(cardLevel);
    }
    if (isSpell)
        if (auto* ring = _spellAreaProjectrScaler.Resolve(gameObject())) ring->SetRadiusHard(radius);
    // Both lists are set on each call, because a marker last used for a spell may now serve a
    // squad.
    for (const auto& ref : _squadObjects)
        if (Engine::Transform* t = ref.Resolve(gameObject())) t->gameObject().SetActive(!isSpell);
    for (const auto& ref : _spellObjects)
        if (Engine::Transform* t = ref.Resolve(gameObject())) t->gameObject().SetActive(isSpell);
    if (Halvrek::UI::Text* cost = _targetManaText.Resolve(gameObject())) cost->text = std::to_string(targetMana);
    ShowNotEnoughMana(false, 0);
}

void ReserveTargetPoint::ShowNotEnoughMana(bool status, int32_t currentMana) {
    // Only a change of state touches the opacity; repeated calls with the same status just rewrite
    // the number and don't restart the fade. A shortage during a fade kills the tween and jumps
    // back to full opacity.
    if (status && warningHidden_) {
        KillFade();
        SetWarningAlpha(1);
    } else if (!status && !warningHidden_) {
        warningHidden_ = true;
        if (tweens_) {
            // The tween holds a Ref instead of this, so once the marker is gone it reads 0 and
            // writes nothing.
            Engine::Ref<ReserveTargetPoint> self(this);
            fadeNotEnoughManaSequence = tweens_->Sequence();
            fadeNotEnoughManaSequence->Append(tweens_->To([self] { return self.Get() ? self.Get()->WarningAlpha() : 0.0f; },
                                                          [self](float a) {
                                                              if (auto* marker = self.Get()) marker->SetWarningAlpha(a);
                                                          },
                                                          0.0f, FadeNotEnoughManaSeconds));
        } else {
            SetWarningAlpha(0);
        }
    }
    if (Halvrek::UI::Text* text = _currentManaText.Resolve(gameObject())) text->text = std::to_string(currentMana);
}

void ReserveTargetPoint::SetCardPicture(const std::string& sprite) {
    Halvrek::UI::Image* image = _cardImage.Resolve(gameObject());
    if (image == nullptr) return;
    image->sprite = sprite;
    image->gameObject().SetActive(!sprite.empty());
}

void ReserveTargetPoint::OnDisable() {
    if (!warningHidden_) return;
    // The fade ends at once; the warning stays hidden, so the next shortage shows it again.
    if (fadeNotEnoughManaSequence) fadeNotEnoughManaSequence->Kill();
    fadeNotEnoughManaSequence.reset();
    SetWarningAlpha(0);
}

void ReserveTargetPoint::OnDestroy() {
    if (fadeNotEnoughManaSequence) fadeNotEnoughManaSequence->Kill();
    fadeNotEnoughManaSequence.reset();
}

void ReserveTargetPoint::KillFade() {
    if (fadeNotEnoughManaSequence) fadeNotEnoughManaSequence->Kill();
    fadeNotEnoughManaSequence.reset();
    // Marks the warning as shown, so the caller must set the opacity itself. OnDisable therefore
    // kills the tween directly, as it needs the flag to stay true.
    warningHidden_ = false;
}

void ReserveTargetPoint::SetWarningAlpha(float alpha) const {
    if (Halvrek::UI::CanvasGroup* group = _notEnoughManaCanvasGroup.Resolve(gameObject())) group->alpha = alpha;
}

float ReserveTargetPoint::WarningAlpha() const {
    const Halvrek::UI::CanvasGroup* group = _notEnoughManaCanvasGroup.Resolve(gameObject());
    return group ? group->alpha : 0.0f;
}

}  // namespace Halvrek::Client::Battle
