/*
 * Runs one card of the battle hand: its face, its mana cover, its poses and its pointer input.
 * HandCardPointerUI hands pointer events to the card, which selects and releases its slot at once
 * and leaves dragging to Update. Two movements run side by side: Update glides the card's own
 * transform to a target, while the pose animations move _cardTransform. Each pose or bounce first
 * stops the one before it, so the two never compete for the card.
 */
#include "client/battle/hud/HandCardUI.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "client/battle/hand/HandController.h"
#include "client/services/Card.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/ui/cards/SmallCardUI.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/World.h"
#include "platform/ui/UITweens.h"

namespace Halvrek::Client::Battle::Hud {

using Engine::Ease;

// HandControllerInput only passes calls on, so that a card can work with any IHandCardInput as
// well as with HandController.
void HandControllerInput::SelectSlot(int32_t slotID, int32_t pointerId, const HandCardPrototype& prototype, int32_t idGrade) {
    controller_->SelectSlot(slotID, pointerId, prototype, idGrade);
}
void HandControllerInput::DragSlot(int32_t slotID) { controller_->DragSlot(slotID); }
void HandControllerInput::UnselectSlot(int32_t slotID) { controller_->UnselectSlot(slotID); }

// A bound IHandCardInput wins over the controller. Input and tweens may both be absent: the card
// then reports no presses, or changes state without animating.
void HandCardUI::InjectDependencies(DI::DiContainer& container) {
    if (auto t = container.TryResolve<Engine::TweenManager>()) tweens = t.get();
    if (auto input = container.TryResolve<IHandCardInput>())
        handController = std::move(input);
    else if (auto controller = container.TryResolve<HandController>())
        handController = std::make_shared<HandControllerInput>(*controller);
}

void HandCardUI::Setup(const Cards::CardPrototype& prototype, int32_t amount, int32_t grade) {
    // The face is set up first because its icon is read back below.
    if (auto* face = _smallCardUI.Get(*this)) face->Setup(prototype);
    // The card's name goes with it onto the drop marker; its code stands in where no text names it.
    std::string name = LocalizationTable::Current().Text(prototype.LocalizationKeyPrefix() + "Name").value_or(prototype.Code());
    // Its picture, as its face shows it.
    const auto* icon = _smallCardUI.Get(*this) ? _smallCardUI.Get(*this)->_iconImage.Get(*_smallCardUI.Get(*this)) : nullptr;
    Setup(HandCardPrototype{prototype.Code(), prototype.Mana(), prototype.PrototypeType() == Cards::CardPrototypeType::Spell, 0,
                            std::move(name), icon ? icon->sprite : std::string()},
          amount, grade);
}

void HandCardUI::Setup(HandCardPrototype prototype, int32_t amount, int32_t grade) {
    cardPrototype = std::move(prototype);
    idGrade = grade;
    UpdateCopies(amount);
    Highlight(false);
    // The first target after a setup is taken at once, so the card does not glide in from wherever
    // it stood.
    needHardSetPosition = true;
}

void HandCardUI::UpdateCopies(int32_t amount) {
    if (auto* face = _smallCardUI.Get(*this)) face->UpdateCopies(amount, false, "x");
}

void HandCardUI::Highlight(bool status) {
    highlighted = status;
    if (auto* face = _smallCardUI.Get(*this)) face->SetMaterial(status ? std::string() : _grayscaleMaterial, status);
}

void HandCardUI::ShowSpec(bool status) {
    if (auto* face = _smallCardUI.Get(*this)) face->ShowSpec(status);
}

void HandCardUI::UpdateManaProgress(float currentMana) {
    auto* cover = _manaProgressImage.Get(*this);
    // The flag makes the bounce and the hiding happen once, on the step from too little mana to
    // enough. A card that costs 0 leaves here for any mana of 0 or more, so it does not reach the
    // division below.
    if (currentMana >= static_cast<float>(Mana())) {
        if (manaProgressActive) {
            BounceOnManaAccumulated();
            if (cover) cover->gameObject().SetActive(false);
            manaProgressActive = false;
        }
        return;
    }
    const float mana = static_cast<float>(Mana());
    // The cover shows the missing part: 1 mana towards a cost of 4 leaves 0.75.
    if (cover) cover->SetFillAmount(std::clamp(1.0f - currentMana / mana, 0.0f, 1.0f));
    if (!manaProgressActive) {
        if (cover) cover->gameObject().SetActive(true);
        manaProgressActive = true;
    }
}

void HandCardUI::BounceOnManaAccumulated() {
    // A mana bounce stops the running pose and settles at scale 1, which would break the raised
    // pose or end the shaking.
    if (isSelected || isSelectedTutorial || isShake) return;
    Bounce(StateAnimation::ManaBounce, 1.05f, 0.12f);
}

void HandCardUI::DisableManaProgress() {
    if (auto* cover = _manaProgressImage.Get(*this)) cover->gameObject().SetActive(false);
    // With the flag down, mana that is already enough does not bounce the card on the next update.
    manaProgressActive = false;
}

void HandCardUI::SetTargetLocalPosition(Mathf::Vector3 position) {
    targetLocalPosition = position;
    if (needHardSetPosition) {
        transform().SetLocalPosition(position);
        needHardSetPosition = false;
    }
}

void HandCardUI::SetLocalPosition(Mathf::Vector3 position) {
    transform().SetLocalPosition(position);
    // The target moves along; otherwise Update would glide the card back to the old one.
    targetLocalPosition = position;
    needHardSetPosition = false;
}

void HandCardUI::SetWorldPosition(Mathf::Vector3 position) {
    transform().SetPosition(position);
    targetLocalPosition = transform().localPosition();
    needHardSetPosition = false;
}

// Tutorial selection outranks selection, and selection outranks shaking. Select and Shake store
// their flag even when a higher pose holds the card, so that leaving the higher pose can fall back
// to the right one.
void HandCardUI::SelectTutorial(bool status) {
    isSelectedTutorial = status;
    PlayState(status ? StateAnimation::TutorialSelected
                     : isSelected ? StateAnimation::Selected
                     : isShake    ? StateAnimation::Shake
                                  : StateAnimation::Idle);
}

void HandCardUI::Select(bool status) {
    isSelected = status;
    if (isSelectedTutorial) return;
    PlayState(status ? StateAnimation::Selected : isShake ? StateAnimation::Shake : StateAnimation::Unselected);
}

void HandCardUI::Shake(bool status) {
    isShake = status;
    if (isSelectedTutorial || isSelected) return;
    PlayState(status ? StateAnimation::Shake : StateAnimation::Idle);
}

void HandCardUI::BounceWhenSelected() {
    if (isSelected) Bounce(StateAnimation::SelectedBounce, 1.3f, 0.1f);
}

void HandCardUI::StopAnimation() {
    Stop(animationSequence);
    Stop(shakeLoop);
    // Pose tweens are tied to the card's game object. The card keeps the pose it has reached, and
    // the next animation starts from there.
    if (tweens)
        if (auto* card = _cardTransform.Get(*this)) tweens->KillTweensOf(&card->gameObject());
}

// Moves, scales and optionally turns the card with one tween whose own value is just progress from
// 0 to 1. The start pose is read by the getter and not when the step is built, since a later step
// of a sequence has to start where the one before it ended. Without a rotation the angle stays as
// it is.
Engine::TweenHandle HandCardUI::CardTween(Mathf::Vector2 position, float scale, std::optional<float> rotation, float duration,
                                          Ease ease) {
    Engine::RectTransform* card = _cardTransform.Get(*this);
    auto from = std::make_shared<std::array<float, 4>>();
    const bool backEase = ease == Ease::OutBack;  // the card's steps ask for the in-out form
    return TweenOf(
        *tweens, card->gameObject(),
        [card, from] {
            const auto p = card->anchoredPosition();
            *from = {p.x, p.y, card->localScale().x, card->localEulerAngles().z};
            return 0.0f;
        },
        [card, from, position, scale, rotation, ease, backEase](float k) {
            // Position and scale take the step's easing; the turn runs linearly.
            const float e = backEase ? InOutBack(k) : Engine::Evaluate(ease, k);
            const auto& f = *from;
            card->SetAnchoredPosition({f[0] + (position.x - f[0]) * e, f[1] + (position.y - f[1]) * e});
            const float s = f[2] + (scale - f[2]) * e;
            card->SetLocalScale({s, s, 0});
            if (rotation) {
                // Angles are read as 0 to 360, so a tilt of -1.5 comes back as 358.5. Taking 360
                // off makes the turn to 1.5 cover 3 degrees and not almost a full circle.
                float start = f[3] > 180 ? f[3] - 360 : f[3];
                card->SetLocalEulerAngles({0, 0, start + (*rotation - start) * k});
            }
        },
        1.0f, duration, Ease::Linear);
}

void HandCardUI::PlayState(StateAnimation animation) {
    StopAnimation();
    currentAnimation = animation;
    if (!tweens || !_cardTransform.Get(*this)) return;
    auto sequence = tweens->Sequence();
    switch (animation) {
    case StateAnimation::TutorialSelected: sequence->Append(CardTween({0, 11}, 1.2f, 0.0f, 0.2f, Ease::InOutCubic)); break;
    case StateAnimation::Selected:
        // A short dip comes before the rise; it also straightens the card, so the rise can leave
        // the angle alone.
        sequence->Append(CardTween({0, -6}, 0.9f, 0.0f, 0.1f, Ease::InOutCubic));
        sequence->Append(CardTween({0, 11}, 1.2f, std::nullopt, 0.2f, Ease::OutBack));
        break;
    case StateAnimation::Unselected:
        sequence->Append(CardTween({0, -6}, 0.9f, std::nullopt, 0.2f, Ease::InOutCubic));
        sequence->Append(CardTween({0, 0}, 1.0f, std::nullopt, 0.1f, Ease::InOutCubic));
        break;
    case StateAnimation::Idle: sequence->Append(CardTween({0, 0}, 1.0f, 0.0f, 0.1f, Engine::DefaultEase)); break;
    case StateAnimation::Shake: {
        // Tilts to one side first, since each round of the loop swings from 1.5 to -1.5 and back.
        sequence->Append(CardTween({0, 0}, 1.0f, 1.5f, 0.33f, Engine::DefaultEase));
        std::weak_ptr<const bool> life = gameObject().LifeToken();
        sequence->onComplete = [this, life] {
            auto alive = life.lock();
            // The life token is checked before currentAnimation, because the callback may run when
            // the card is gone. The state check keeps a shake that was replaced meanwhile from
            // starting its loop.
            if (!alive || !*alive || currentAnimation != StateAnimation::Shake) return;
            Engine::RectTransform* card = _cardTransform.Get(*this);
            if (!card) return;
            shakeLoop = TweenLoop::Start(*tweens, [this, card] {
                auto round = tweens->Sequence();
                const Mathf::Vector2 at = card->anchoredPosition();
                const float scale = card->localScale().x;
                round->Append(CardTween(at, scale, -1.5f, 0.33f, Ease::Linear));
                round->Append(CardTween(at, scale, 1.5f, 0.33f, Ease::Linear));
                return round;
            });
        };
        break;
    }
    default: break;
    }
    animationSequence = sequence;
}

void HandCardUI::Bounce(StateAnimation animation, float peak, float step) {
    StopAnimation();
    currentAnimation = animation;
    Engine::RectTransform* card = _cardTransform.Get(*this);
    if (!tweens || !card) return;
    const Mathf::Vector2 at = card->anchoredPosition();
    // A selected card stands at 1.2, so its bounce must end there and not at the normal size.
    const float rest = animation == StateAnimation::SelectedBounce ? 1.2f : 1.0f;
    auto sequence = tweens->Sequence();
    sequence->Append(CardTween(at, peak, std::nullopt, step, Ease::InOutCubic));
    sequence->Append(CardTween(at, rest, std::nullopt, step, Ease::InOutCubic));
    animationSequence = sequence;
}

void HandCardUI::StartFadeAnimation(bool status) {
    Stop(fadeSequence);
    auto* group = _canvasGroup.Get(*this);
    if (!group || !tweens) return;
    // An older fade would go on writing the same alpha against the new one.
    tweens->KillTweensOf(group);
    auto fade = Halvrek::UI::DOFade(*tweens, *group, status ? 0.7f : 1.0f, 0.2f);
    fade->ease = Ease::InOutCubic;
    fadeSequence = fade;
}

void HandCardUI::PlayCardAppearAnimation() {
    gameObject().SetActive(true);
    auto* animation = _cardAnimation.Get(*this);
    if (!animation) return;
    animation->SetEnabled(true);
    animation->Play();
    // Update watches this flag and switches the animation component off once it has stopped
    // playing.
    appearRunning = true;
}

// With false both areas end up off; SetDefaultRaycastArea is what brings the default one back.
void HandCardUI::SetTutorialRaycastArea(bool status) {
    if (auto* d = _defaultRaycastGO.Get(*this)) d->SetActive(false);
    if (auto* t = _tutorialRaycastGO.Get(*this)) t->SetActive(status);
}

void HandCardUI::SetDefaultRaycastArea() {
    if (auto* d = _defaultRaycastGO.Get(*this)) d->SetActive(true);
    if (auto* t = _tutorialRaycastGO.Get(*this)) t->SetActive(false);
}

void HandCardUI::PointerDown(const Halvrek::UI::PointerEventData& event) {
    if (lockActions) return;
    currentEventData = event;
    // The press keeps a copy with no movement in it, so the drag distance starts at zero.
    currentEventData->delta = {};
    currentDragDelta = {};
    if (handController) handController->SelectSlot(LastSlotID(), event.pointerId, cardPrototype, idGrade);
    isPointerDown = true;
}

void HandCardUI::PointerMove(const Halvrek::UI::PointerEventData& event) {
    // Other pointers are ignored. Movements add up because several can arrive before Update takes
    // them and sets the sum to zero.
    if (!currentEventData || event.pointerId != currentEventData->pointerId) return;
    currentEventData->position = event.position;
    currentEventData->delta = currentEventData->delta + event.delta;
}

void HandCardUI::PointerUp(const Halvrek::UI::PointerEventData&) {
    if (lockActions) return;
    if (handController) handController->UnselectSlot(LastSlotID());
    currentEventData.reset();
    isPointerDown = false;
    isUpdateDrag = false;
    currentDragDelta = {};
}

void HandCardUI::Update() {
    if (isPointerDown && !lockActions && currentEventData) {
        if (!isUpdateDrag) {
            // The sum is the net shift, so going 20 pixels out and 20 back counts as 0. Dividing
            // by the screen height makes the threshold the same share of any screen: 54 pixels on
            // a height of 1080 are 0.05. Once it is passed, DragSlot is called each frame while
            // the press lasts, even when the pointer rests.
            currentDragDelta = currentDragDelta + currentEventData->delta;
            const float height = static_cast<float>(std::max(1, world().screen.height));
            isUpdateDrag = std::hypot(currentDragDelta.x, currentDragDelta.y) / height > DragThresholdPercent;
        }
        currentEventData->delta = {};
        if (isUpdateDrag && handController) handController->DragSlot(LastSlotID());
    }
    const float dt = world().loop().DeltaTime();
    transform().SetLocalPosition(
        SmoothDamp(transform().localPosition(), targetLocalPosition, targetPositionCurrentVelocity, GlideSmoothTime, dt));
    if (appearRunning)
        if (auto* animation = _cardAnimation.Get(*this); !animation || !animation->isPlaying()) {
            if (animation) animation->SetEnabled(false);
            appearRunning = false;
        }
}

// The tweens' callbacks hold raw pointers to the card's parts, so they have to end before the card
// goes.
void HandCardUI::OnDestroy() {
    StopAnimation();
    Stop(fadeSequence);
    if (tweens) {
        if (auto* group = _canvasGroup.Get(*this)) tweens->KillTweensOf(group);
        tweens->KillTweensOf(&transform());
        tweens->KillTweensOf(&gameObject());
    }
}

void HandCardHandle::Destroy() {
    if (auto* c = card_.Get()) c->world().Destroy(c->gameObject());
}

HandCardUI* HandCardHandle::Of(const std::shared_ptr<IHandCard>& card) {
    // A null pointer or another kind of IHandCard gives null, so callers have to check.
    auto* handle = dynamic_cast<HandCardHandle*>(card.get());
    return handle ? handle->Card() : nullptr;
}

void HandCardPointerUI::OnPointerDown(const Halvrek::UI::PointerEventData& e) {
    // Looks for the card on the same game object; without one the event is dropped.
    if (auto* card = gameObject().GetComponent<HandCardUI>()) card->PointerDown(e);
}
void HandCardPointerUI::OnDrag(const Halvrek::UI::PointerEventData& e) {
    if (auto* card = gameObject().GetComponent<HandCardUI>()) card->PointerMove(e);
}
void HandCardPointerUI::OnPointerUp(const Halvrek::UI::PointerEventData& e) {
    if (auto* card = gameObject().GetComponent<HandCardUI>()) card->PointerUp(e);
}

}  // namespace Halvrek::Client::Battle::Hud
