/*
 * Drives the battle hand on screen: the row of playable cards, the stack of coming cards, the
 * aimed copy under the pointer, the mana counter and bars, and the emoji fan. Slot lists come in
 * from outside, are applied to the card views and are then kept in visibleSlots and nextSlots,
 * which the lookups, holder sizes and mana passes read, so those lists must be updated before the
 * sizes are. Update eases the shown mana toward its target and passes it on to the texts, the bars
 * and the row cards. Animations need the injected tween manager; where it is absent they are
 * skipped and state is set directly or left alone. Running tweens hold raw pointers to this view
 * and its widgets, so OnDestroy stops them.
 */
#include "client/battle/hud/HandViewUI.h"

#include <algorithm>
#include <cmath>

#include "platform/di/DiContainer.h"
#include "platform/engine/World.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UITweens.h"

namespace Halvrek::Client::Battle::Hud {

using Engine::Ease;

namespace {

// A slot can stand for several copies of a card, each with its own id in Indices, so lookups test
// membership rather than compare one id.
bool Holds(const HandSlotData& slot, int32_t id) { return std::find(slot.Indices.begin(), slot.Indices.end(), id) != slot.Indices.end(); }

Mathf::Vector3 Times(Mathf::Vector3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }

}  // namespace

void HandViewUI::InjectDependencies(DI::DiContainer& container) {
    // With no tween manager in the container, tweens keeps its earlier value, which is why the
    // animation methods test it before use.
    if (auto t = container.TryResolve<Engine::TweenManager>()) tweens = t.get();
}

// ---- slots ----

std::vector<HandSlotData> HandViewUI::GetAllSlots() const {
    // Row slots come first, then the stack. The vector is the caller's own, so adding or removing
    // entries leaves the hand unchanged.
    std::vector<HandSlotData> all = visibleSlots;
    all.insert(all.end(), nextSlots.begin(), nextSlots.end());
    return all;
}

// Searches the row alone: an id in the next stack gives false. On false the caller's slot is left
// untouched.
bool HandViewUI::TryGetSlotByIndex(int32_t index, HandSlotData& slot) const {
    for (const HandSlotData& s : visibleSlots)
        if (Holds(s, index)) {
            slot = s;
            return true;
        }
    return false;
}

// Null when the id is not in the row, or when the slot's handle has no live HandCardUI behind it.
HandCardUI* HandViewUI::RowCardHolding(int32_t index) const {
    for (const HandSlotData& s : visibleSlots)
        if (Holds(s, index)) return HandCardHandle::Of(s.CardUI);
    return nullptr;
}

// Zero until a non-empty row has been applied, since UpdateVisibleSlots clears the flag. Stack
// cards count only up to VisibleNextCards, the same limit UpdateNextSlots uses to activate them.
int32_t HandViewUI::CardsToReveal() const {
    if (isFirstUpdateHand) return 0;
    return static_cast<int32_t>(visibleSlots.size()) + std::min(static_cast<int32_t>(nextSlots.size()), VisibleNextCards);
}

// Slots are matched by card handle, not by ids, so a slot whose Indices have changed is still
// found. The argument must not be visibleSlots or nextSlots itself, because both are erased from
// while the loop walks it.
void HandViewUI::ClearNotUsedSlots(std::vector<HandSlotData>& slots) {
    for (HandSlotData& unused : slots) {
        const auto same = [&](const HandSlotData& s) { return s.CardUI == unused.CardUI; };
        std::erase_if(visibleSlots, same);
        std::erase_if(nextSlots, same);
        if (unused.CardUI) unused.CardUI->Destroy();
    }
}

// An empty list changes nothing: the old row, the holder place and the first-update flag all stay.
void HandViewUI::UpdateVisibleSlots(std::vector<HandSlotData>& slots) {
    if (slots.empty()) return;
    Engine::Transform* root = _cardsSettings._root.Get(*this);
    for (size_t k = 0; k < slots.size(); ++k) {
        HandSlotData& slot = slots[k];
        HandCardUI* card = HandCardHandle::Of(slot.CardUI);
        if (!card) continue;
        // Cards of the first row start inactive. The flag is cleared after the loop, so the whole
        // first batch is treated alike.
        card->gameObject().SetActive(!isFirstUpdateHand);
        card->UpdateCopies(static_cast<int32_t>(slot.Indices.size()));
        card->ShowSpec(true);
        card->UpdateSlotIDs(slot.Indices);
        // Undoes the lock that UpdateNextSlots puts on stack cards, for a card that has moved up
        // into the row.
        card->LockActions(false);
        if (root) card->transform().SetParent(root);
        // Counting from k + 1 leaves sibling index 0 to something other than a row card, and puts
        // later cards over earlier ones.
        card->transform().SetSiblingIndex(k + 1);
        const Vector3 place = Times(_cardsSettings._offset, static_cast<float>(k));
        // A hard placement jumps to the spot, otherwise the card gets a target to glide to. The
        // flag serves once: slot is a reference, so clearing it changes the caller's list as well
        // as the copy stored below.
        if (slot.SetPositionHard) {
            card->SetLocalPosition(place);
            slot.SetPositionHard = false;
        } else {
            card->SetTargetLocalPosition(place);
        }
    }
    // The stack sits where the next row card would go: with four cards at offsets 0 to 3, the
    // holder is at offset times 4.
    if (auto* holder = _cardsSettings._nextHolder.Get(*this))
        holder->transform().SetLocalPosition(Times(_cardsSettings._offset, static_cast<float>(slots.size())));
    visibleSlots = slots;
    isFirstUpdateHand = false;
}

// Lays out the coming cards as a stack, the first one in front. Unlike the row, an empty list is
// accepted: it clears nextSlots and hides the holder.
void HandViewUI::UpdateNextSlots(const std::vector<HandSlotData>& slots, bool isShow) {
    Engine::Transform* root = _cardsSettings._nextRoot.Get(*this);
    for (size_t k = 0; k < slots.size(); ++k) {
        HandCardUI* card = HandCardHandle::Of(slots[k].CardUI);
        if (!card) continue;
        card->gameObject().SetActive(k < VisibleNextCards && !isFirstUpdateNextSlots);
        card->DisableManaProgress();
        card->UpdateCopies(static_cast<int32_t>(slots[k].Indices.size()));
        card->ShowSpec(k == 0);
        card->UpdateSlotIDs(slots[k].Indices);
        // The mana pass visits only row cards, so a stack card is set to its normal look here and
        // would otherwise keep an earlier grey.
        card->Highlight(true);
        card->LockActions(true);
        if (root) card->transform().SetParent(root);
        // Each card goes to the bottom in turn, so three cards end in sibling order 2, 1, 0 and
        // the first is drawn on top.
        card->transform().SetSiblingIndex(0);
        card->SetLocalPosition(Times(_cardsSettings._nextCardOffset, static_cast<float>(k)));
        // Cards shrink with depth: with a decrease of 0.1 per axis, the third card (k = 2) has
        // scale 0.8.
        card->SetScale(Vector3{1, 1, 1} - Times(_cardsSettings._nextCardDecreaseScale, static_cast<float>(k)));
    }
    nextSlots = slots;
    isShowingNextSlot = isShow && !slots.empty();
    if (auto* holder = _cardsSettings._nextHolder.Get(*this)) holder->SetActive(isShowingNextSlot);
    isFirstUpdateNextSlots = false;
}

// Sets the width at once, where UpdateHolder eases toward it. It reads visibleSlots and
// isShowingNextSlot, so call it after both slot updates.
void HandViewUI::SetupHolder() {
    const auto n = static_cast<float>(visibleSlots.size());
    const float width = _holderBaseWidth + _holderExtraPerSlot * n;
    if (auto* holder = _holderTransform.Get(*this)) holder->sizeDelta.x = width;
    if (auto* button = _emojiSettings._root.Get(*this)) {
        // Half the width takes the button from the holder's middle to its right edge. A visible
        // stack pushes it further by _offsetWith.x.
        float x = width * 0.5f + _emojiSettings._offset.x + _cardsSettings._offset.x;
        if (isShowingNextSlot) x += _emojiSettings._offsetWith.x;
        button->SetLocalPosition({x, button->localPosition().y, 0});
    }
}

// Advances the holder and the pointer area by one frame of easing. Update does not call it, so its
// caller has to do so every frame. Each width has its own velocity member, because SmoothDamp
// carries the speed from one call to the next.
void HandViewUI::UpdateHolder() {
    const auto n = static_cast<float>(visibleSlots.size());
    const float dt = world().loop().DeltaTime();
    if (auto* holder = _holderTransform.Get(*this))
        holder->sizeDelta.x = SmoothDamp(holder->sizeDelta.x, _holderBaseWidth + _holderExtraPerSlot * n, holderCurrentVelocity,
                                         HolderSmoothTime, dt);
    if (auto* area = _areaTransform.Get(*this))
        area->sizeDelta.x = SmoothDamp(area->sizeDelta.x, _areaBaseWidth + _areaExtraPerSlot * n, areaCurrentVelocity,
                                       HolderSmoothTime, dt);
}

// Turns on the first count placeholders and the rest off. Zero or less hides them all, and a count
// above the list size shows them all.
void HandViewUI::UpdateCardPlaceholders(int32_t count) {
    for (size_t i = 0; i < _holderCardPlaceholders.size(); ++i)
        if (auto* placeholder = _holderCardPlaceholders[i].Get(*this)) placeholder->SetActive(static_cast<int32_t>(i) < count);
}

// Sums the fixed parts, the optional emoji and endless deck parts, and one _slotWidth per row
// slot. The result is not eased and does not follow later row changes until the next call.
void HandViewUI::SetupHandShadow(bool hasEmoji, bool isEndlessDeck) {
    const float width = _handShadowRightOffset + (hasEmoji ? _emojiWidth : 0.0f) + (isEndlessDeck ? _endlessDeckWidth : 0.0f) +
                        _handShadowBaseWidth + _slotWidth * static_cast<float>(visibleSlots.size());
    if (auto* shadow = _handShadowTransform.Get(*this)) shadow->sizeDelta.x = width;
}

// ---- selection and aiming ----

void HandViewUI::SelectSlot(int32_t index, bool status) {
    if (HandCardUI* card = RowCardHolding(index)) card->Select(status);
}

void HandViewUI::BounceSlotWhenSelected(int32_t index) {
    if (HandCardUI* card = RowCardHolding(index)) card->BounceWhenSelected();
}

// Edges count as inside, and without an area the answer is false. UpdateHolder eases the area's
// width, so the test follows its current size, not the final one.
bool HandViewUI::IsPointerOnCardsArea(Vector3 screenPosition) const {
    auto* area = _areaTransform.Get(*this);
    if (!area) return false;
    const Engine::Rect r = Halvrek::UI::ScreenRectOf(*area, nullptr);
    return screenPosition.x >= r.x && screenPosition.x <= r.xMax() && screenPosition.y >= r.y && screenPosition.y <= r.yMax();
}

// Takes over the handle as the single aimed copy. The previous copy is released first, even if the
// new handle turns out to have no card view, in which case none is held.
void HandViewUI::SetDraggableCard(std::shared_ptr<IHandCard> card, bool hideImmediately) {
    ReleaseDraggableCard();
    HandCardUI* copy = HandCardHandle::Of(card);
    if (!copy) return;
    // Under the hand, last, so that the canvas draws it over the row; its place is then the pointer's.
    copy->transform().SetParent(&transform());
    copy->transform().SetAsLastSibling();
    copy->gameObject().SetActive(true);
    // A copy hidden at the start has scale zero and a false visibility flag, so the first move
    // over the cards area makes it grow.
    copy->SetScale(hideImmediately ? Vector3{0, 0, 0} : draggableCardBaseScale);
    copy->DisableManaProgress();
    copy->Highlight(true);
    copy->LockActions(true);
    currentDraggableCard = copy;
    currentDraggableHandle = std::move(card);
    currentDraggableCardIsVisible = !hideImmediately;
}

// The copy follows the pointer throughout, but is scaled away once the pointer leaves the cards
// area and back when it returns.
void HandViewUI::MoveDraggableCard(Vector3 screenPosition) {
    HandCardUI* copy = currentDraggableCard.Get();
    if (!copy) return;
    copy->SetWorldPosition({screenPosition.x, screenPosition.y, 0});
    ShowDraggable(IsPointerOnCardsArea(screenPosition));
}

void HandViewUI::ShowDraggable(bool visible) {
    // This runs on every pointer move. Without the check, each move would restart the tween and
    // the scale would keep starting over.
    if (visible == currentDraggableCardIsVisible) return;
    currentDraggableCardIsVisible = visible;
    Stop(currentDraggableCardSequence);
    HandCardUI* copy = currentDraggableCard.Get();
    if (!copy || !tweens) return;
    currentDraggableCardSequence = ScaleTween(*tweens, copy->transform(), visible ? draggableCardBaseScale : Vector3{0, 0, 0},
                                              DraggableFadeTime);
}

// The scale tween is stopped before the copy goes, since it works on the copy's transform. With no
// copy held this only resets the fields.
void HandViewUI::ReleaseDraggableCard() {
    Stop(currentDraggableCardSequence);
    if (HandCardUI* copy = currentDraggableCard.Get()) copy->world().Destroy(copy->gameObject());
    currentDraggableCard = {};
    currentDraggableHandle.reset();
    currentDraggableCardIsVisible = false;
}

// ---- tutorial ----

std::vector<int32_t> HandViewUI::GetSlotIndicesWithSameCode(int32_t index) const {
    // The result includes the id asked for, and is empty when no row slot holds it.
    for (const HandSlotData& s : visibleSlots)
        if (Holds(s, index)) return s.Indices;
    return {};
}

// With status true, the card holding the id is selected and the others fade. For slots {3} and {7,
// 9}, id 9 selects the second card and fades the first. With status false, every row card is
// restored whatever the id.
void HandViewUI::SelectSlotTutorial(bool status, int32_t index) {
    for (const HandSlotData& s : visibleSlots) {
        HandCardUI* card = HandCardHandle::Of(s.CardUI);
        if (!card) continue;
        const bool holds = Holds(s, index);
        card->SelectTutorial(status && holds);
        card->FadeTutorial(status && !holds);
        if (status)
            card->SetTutorialRaycastArea(holds);
        else
            card->SetDefaultRaycastArea();
    }
}

bool HandViewUI::TryGetCardPosition(int32_t index, Vector3& position) const {
    if (HandCardUI* card = RowCardHolding(index)) {
        position = card->transform().position();
        return true;
    }
    position = {0, 0, 0};
    return false;
}

void HandViewUI::HighlightManaTutorial(bool status) {
    for (const HandSlotData& s : visibleSlots)
        if (HandCardUI* card = HandCardHandle::Of(s.CardUI)) card->Highlight(status);
}

// ---- mana ----

void HandViewUI::SetupMana(float currentMana, int32_t maxMana) {
    targetManaPoints = currentManaPoints = currentMana;
    maxManaPoints = maxMana;
    if (auto* text = _maxManaPointsText.Get(*this)) text->text = std::to_string(maxMana);
    // Set before the first draw, so the starting value counts as no change and plays neither the
    // bounce nor the full-mana loop.
    preManaPoints = static_cast<int32_t>(currentMana);
    UpdateManaPoints(currentManaPoints);
}

void HandViewUI::UpdateMana(float mana, bool isBoost) {
    // A fall of more than half a point, such as paying for a card, is shown at once; gains and
    // small corrections are left to Update's easing. From 6.2 to 3.2 snaps, from 6.2 to 6.3
    // glides.
    if (targetManaPoints - mana > 0.5f) {
        currentManaPoints = mana;
        UpdateManaViews(currentManaPoints);
    }
    targetManaPoints = mana;
    // PlayBoost sets isManaBoost, so repeated boosted updates start the loop once.
    if (isBoost && !isManaBoost) PlayBoost();
}

void HandViewUI::UpdateManaViews(float value) {
    UpdateManaPoints(value);
    UpdateAvailabilitySlots(value);
}

void HandViewUI::Update() {
    // Easing closes only part of the gap per frame, so near a maximum of 10 the value could linger
    // just under it and be cut to 9. A target exactly at the maximum is therefore taken over
    // directly.
    if (targetManaPoints == static_cast<float>(maxManaPoints))
        currentManaPoints = targetManaPoints;
    else
        currentManaPoints += (targetManaPoints - currentManaPoints) * ManaEasePerFrame;
    UpdateManaViews(currentManaPoints);
}

// Draws a mana value and plays the effects for a change in whole points. The shown number is cut,
// not rounded, so 4.9 reads 4.
void HandViewUI::UpdateManaPoints(float value) {
    const auto n = static_cast<int32_t>(std::trunc(value));
    if (auto* text = _manaPointsText.Get(*this)) text->text = std::to_string(n);
    if (auto* bar = _manaPointsBarImage.Get(*this))
        bar->SetFillAmount(static_cast<float>(std::clamp(n, 0, std::max(0, maxManaPoints))) * 0.095f + 0.025f);
    // This bar shows progress to the next point: 4.3 fills 0.3, and a whole value empties it.
    if (auto* bar = _manaBarImage.Get(*this)) bar->SetFillAmount(std::fmod(value, 1.0f));
    if (n != preManaPoints) {
        // Going from 9 to a maximum of 10 starts the full-mana loop and the bounce together; going
        // from 10 to 7 only ends the loop with a fade.
        if (n == maxManaPoints)
            PlayFullMana();
        else if (preManaPoints == maxManaPoints)
            PlayHideFullMana();
        if (n > preManaPoints) PlayIncreaseMana();
        preManaPoints = n;
    }
    // Called even when the number is unchanged, so a hand set up at full mana shakes too.
    ShakeSlots(n == maxManaPoints);
}

void HandViewUI::UpdateAvailabilitySlots(float mana) {
    for (const HandSlotData& s : visibleSlots)
        if (HandCardUI* card = HandCardHandle::Of(s.CardUI)) {
            // Compares the uncut value, so a card costing 4 stays grey at 3.9. The value is the
            // eased one on screen, which can trail the target.
            card->Highlight(mana >= static_cast<float>(card->Mana()));
            card->UpdateManaProgress(mana);
        }
}

void HandViewUI::ShakeSlots(bool status) {
    // Update reaches this every frame, so cards are told only when the status flips.
    if (status == isShakeSlots) return;
    isShakeSlots = status;
    for (const HandSlotData& s : visibleSlots)
        if (HandCardUI* card = HandCardHandle::Of(s.CardUI)) card->Shake(status);
}

void HandViewUI::PlayFullMana() {
    Stop(fullManaSequence);
    auto* bar = _manaPointsBarImage.Get(*this);
    if (!bar || !tweens) return;
    // One round lasts a second: half fading the bar to half alpha, half bringing it back.
    fullManaSequence = TweenLoop::Start(*tweens, [this, bar] {
        auto round = tweens->Sequence();
        round->Append(ColorTween(*tweens, bar->gameObject(), bar->color, {1, 1, 1, 0.5f}, 0.5f));
        round->Append(ColorTween(*tweens, bar->gameObject(), bar->color, {1, 1, 1, 1}, 0.5f));
        return round;
    });
}

void HandViewUI::PlayHideFullMana() {
    // The loop drives the same colour, so it must end before the fade back to full alpha begins.
    Stop(fullManaSequence);
    Stop(hideFullManaSequence);
    auto* bar = _manaPointsBarImage.Get(*this);
    if (!bar || !tweens) return;
    hideFullManaSequence = ColorTween(*tweens, bar->gameObject(), bar->color, {1, 1, 1, 1}, 0.5f);
}

void HandViewUI::PlayIncreaseMana() {
    // A quick second gain would otherwise leave two bounces pulling at the same scale.
    Stop(increaseManaSequence);
    auto* counter = _manaPointsTransform.Get(*this);
    if (!counter || !tweens) return;
    auto sequence = tweens->Sequence();
    sequence->Append(ScaleTween(*tweens, *counter, {1.2f, 1.2f, 1.2f}, 0.3f));
    sequence->Append(ScaleTween(*tweens, *counter, {1, 1, 1}, 0.3f));
    increaseManaSequence = sequence;
}

void HandViewUI::PlayBoost() {
    // Set before the widgets are checked, so the boost counts as started even when the badge
    // cannot be animated.
    isManaBoost = true;
    if (auto* root = _manaPointsBoostRoot.Get(*this)) root->SetActive(true);
    auto* badge = _manaPointsBoostTransform.Get(*this);
    auto* image = _manaPointsBoostImage.Get(*this);
    if (!badge || !image || !tweens) return;
    boostSequence = TweenLoop::Start(*tweens, [this, badge, image] {
        auto round = tweens->Sequence();
        round->Append(ScaleTween(*tweens, *badge, {1.2f, 1.2f, 1.2f}, 0.5f));
        // Join runs the colour change alongside the scale appended just before, so the badge
        // swells as it brightens and shrinks as it dims.
        round->Join(ColorTween(*tweens, image->gameObject(), image->color, {1, 1, 1, 1}, 0.5f));
        round->Append(ScaleTween(*tweens, *badge, {1, 1, 1}, 0.5f));
        round->Join(ColorTween(*tweens, image->gameObject(), image->color, {1, 1, 1, 0.5f}, 0.5f));
        return round;
    });
}

// ---- emoji ----

void HandViewUI::Start() {
    for (auto& link : _emojiSettings._buttons)
        if (auto* button = link.Get(*this))
            emojiListeners.push_back(button->OnCollectionAction.AddListener([this](EmojiAction a) { OnClickEmojiContent(a); }));
}

void HandViewUI::OnClickEmojiContent(EmojiAction action) {
    // CanOpenEmojis holds back only the opening; an open fan can always be closed. Other actions
    // are ignored.
    if (action == EmojiAction::OnClickShowEmojisInBattle) {
        if (CanOpenEmojis) OpenEmojis();
    } else if (action == EmojiAction::OnClickHideEmojisInBattle) {
        CloseEmojis();
    }
}

// Sends each slot's first child from the spawn point out to its slot while it scales and fades in,
// with the background fading in beside it.
void HandViewUI::OpenEmojis() {
    if (auto* fan = _emojiSettings._slotRoot.Get(*this)) fan->SetActive(true);
    // A close still running has to end here, because its completion would switch the fan off
    // again.
    Stop(emojiSequence);
    if (!tweens) return;
    const EmojiSettings& e = _emojiSettings;
    auto* spawn = e._startSpawnPoint.Get(*this);
    auto sequence = tweens->Sequence();
    // The empty interval gives the joins below something to attach to, so they all start together.
    sequence->AppendInterval(0);
    for (const auto& slotLink : e._slots) {
        Engine::Transform* slot = slotLink.Get(*this);
        Engine::Transform* item = slot ? slot->GetChild(0) : nullptr;
        if (!item) continue;
        if (spawn) item->SetPosition(spawn->position());
        item->SetLocalScale(e._startScale);
        const Vector3 to = slot->position();
        auto move = tweens->To([item] { return item->position(); }, [item](Vector3 p) { item->SetPosition(p); }, to, e._animationDuration);
        // To gets only a getter and a setter, so the object being moved is named as the target by
        // hand.
        move->target = item;
        sequence->Join(move);
        sequence->Join(ScaleTween(*tweens, *item, e._targetScale, e._animationDuration));
        if (auto* group = item->gameObject().GetComponent<Halvrek::UI::CanvasGroup>()) {
            group->alpha = 0;
            sequence->Join(Halvrek::UI::DOFade(*tweens, *group, 1, e._alphaDuration));
        }
    }
    if (auto* background = e._background.Get(*this)) {
        background->alpha = 0;
        background->gameObject().SetActive(true);
        sequence->Join(Halvrek::UI::DOFade(*tweens, *background, 1, e._animationDuration));
    }
    // The button stays at half alpha while the fan is open; CloseEmojis puts it back to 1 at once.
    if (auto* button = e._canvasGroupButton.Get(*this)) sequence->Join(Halvrek::UI::DOFade(*tweens, *button, 0.5f, e._animationDuration));
    emojiSequence = sequence;
}

void HandViewUI::CloseEmojis() {
    Stop(emojiSequence);
    const EmojiSettings& e = _emojiSettings;
    if (auto* button = e._canvasGroupButton.Get(*this)) button->alpha = 1;
    // With nothing to animate, the end state is set immediately.
    if (!tweens) {
        DisableSlots();
        DisableBackgrounds();
        return;
    }
    auto* spawn = e._startSpawnPoint.Get(*this);
    auto sequence = tweens->Sequence();
    sequence->AppendInterval(0);
    for (const auto& slotLink : e._slots) {
        Engine::Transform* slot = slotLink.Get(*this);
        Engine::Transform* item = slot ? slot->GetChild(0) : nullptr;
        if (!item) continue;
        if (spawn) {
            auto move = tweens->To([item] { return item->position(); }, [item](Vector3 p) { item->SetPosition(p); },
                                   spawn->position(), e._animationDuration);
            move->target = item;
            sequence->Join(move);
        }
        sequence->Join(ScaleTween(*tweens, *item, e._startScale, e._animationDuration));
        if (auto* group = item->gameObject().GetComponent<Halvrek::UI::CanvasGroup>())
            sequence->Join(Halvrek::UI::DOFade(*tweens, *group, 0, e._alphaDuration));
    }
    if (auto* background = e._background.Get(*this)) sequence->Join(Halvrek::UI::DOFade(*tweens, *background, 0, e._animationDuration));
    // The sequence belongs to the tween manager's side and can finish after this view is gone, so
    // the callback checks the life token before touching any member.
    std::weak_ptr<const bool> life = gameObject().LifeToken();
    sequence->onComplete = [this, life] {
        auto alive = life.lock();
        if (!alive || !*alive) return;
        // The fan and background are switched off only at the end, or the shrinking items would
        // vanish at once.
        if (auto* fan = _emojiSettings._slotRoot.Get(*this)) fan->SetActive(false);
        if (auto* background = _emojiSettings._background.Get(*this)) background->gameObject().SetActive(false);
    };
    emojiSequence = sequence;
}

// Null for an id outside the slot list, and also when the slot's link leads to no object.
Engine::Transform* HandViewUI::GetEmojiParent(int32_t slotId) const {
    if (slotId < 0 || static_cast<size_t>(slotId) >= _emojiSettings._slots.size()) return nullptr;
    return _emojiSettings._slots[static_cast<size_t>(slotId)].Get(*this);
}

void HandViewUI::DisableSlots() {
    if (auto* fan = _emojiSettings._slotRoot.Get(*this)) fan->SetActive(false);
}

// Also restores the button that OpenEmojis dims, so the button does not stay at half alpha.
void HandViewUI::DisableBackgrounds() {
    if (auto* background = _emojiSettings._background.Get(*this)) {
        background->alpha = 0;
        background->gameObject().SetActive(false);
    }
    if (auto* button = _emojiSettings._canvasGroupButton.Get(*this)) button->alpha = 1;
}

void HandViewUI::DisableEmojiButton() {
    if (auto* button = _emojiSettings._root.Get(*this)) button->gameObject().SetActive(false);
}

// The tweens and loops capture this view or raw widget pointers, so none may run on after it.
void HandViewUI::OnDestroy() {
    Stop(currentDraggableCardSequence);
    Stop(fullManaSequence);
    Stop(hideFullManaSequence);
    Stop(increaseManaSequence);
    Stop(boostSequence);
    Stop(emojiSequence);
}

}  // namespace Halvrek::Client::Battle::Hud
