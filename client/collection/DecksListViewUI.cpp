/*
 * Implements the widgets of the deck strip as a chain: the list finds a deck by index, the deck
 * finds a slot, and the slot owns the card view shown in it. Calls on an index that does not
 * exist, or on an empty slot, fall through without effect. Tab clicks travel the other way, from
 * button to selector to list. The list also animates the cost thermometer and the copy
 * notification, and keeps the tween handles so that a new animation can stop the one before. Awake
 * has to bind the children before the rest is used.
 */
#include "client/collection/DecksListViewUI.h"

#include <chrono>

#include "client/lobby/widgets/TemplateBinding.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UITweens.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::Client::Collection {

namespace {
// All four edges count as inside, so a point on the border shared by two touching rectangles lies
// in both.
bool Contains(const Engine::Rect& r, Mathf::Vector2 p) { return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax(); }
}  // namespace

// ---- slot ----

void DeckSlotViewUI::AddCard(DeckCardUI* card) {
    // The view held before is overwritten, not destroyed, so an occupied slot needs RemoveCard
    // first.
    cardView = Engine::Ref<DeckCardUI>(card);
    if (Engine::Transform* bg = SlotBgTransform()) bg->gameObject().SetActive(false);
}

// Destroys the card's whole game object, so pointers obtained earlier through CardView must not be
// used afterwards. On an empty slot nothing happens, and the background keeps its state.
void DeckSlotViewUI::RemoveCard() {
    if (DeckCardUI* view = cardView.Get()) {
        view->world().Destroy(view->gameObject());
        cardView = {};
        if (Engine::Transform* bg = SlotBgTransform()) bg->gameObject().SetActive(true);
    }
}

void DeckSlotViewUI::SetCardsCopies(int32_t copies) {
    // Zero copies means the card has left the deck, so its view goes too. For an empty slot the
    // number is dropped, not remembered for a later card.
    if (copies == 0) {
        RemoveCard();
        return;
    }
    if (DeckCardUI* view = cardView.Get()) view->SetCardCopies(copies);
}

void DeckSlotViewUI::ShakeSlot(bool shake) {
    DeckCardUI* view = cardView.Get();
    if (!view || !view->cardAnimator) return;
    const std::string trigger = shake ? "ShakeState" : "BaseState";
    // The trigger and the animator state share one name. Checking the state first keeps repeated
    // calls from firing the trigger again on a card that already shakes or rests.
    if (!view->cardAnimator->IsInState(trigger)) view->cardAnimator->SetTrigger(trigger);
}

// ---- deck ----

void DeckViewUI::Setup(int32_t amountSlots) {
    const auto count = static_cast<int32_t>(_slots.size());
    // The inner max keeps the upper bound at 1 or more, because std::clamp is undefined when the
    // upper bound is below the lower. With 8 slots, a request for 12 gives 8 and a request for 0
    // gives 1.
    amountSlots = std::clamp(amountSlots, 1, std::max(1, count));
    // Starting from zero keeps an amount that matches no range from inheriting the spacing of the
    // previous setup. Both ends of a range are inclusive and the first match wins: with ranges 1-6
    // and 6-8, an amount of 6 takes the first.
    gridSpacing = {};
    for (const GridSettings& g : _gridSettings) {
        if (amountSlots >= g._amountSlotsRange[0] && amountSlots <= g._amountSlotsRange[1]) {
            gridSpacing = {g._spacing[0], g._spacing[1]};
            break;
        }
    }
    if (_gridLayoutGroup) _gridLayoutGroup->spacing = gridSpacing;
    // Surplus slots are only hidden. They stay in the list, so the indices of the others do not
    // shift and a card view inside them survives.
    for (int32_t i = 0; i < count; ++i)
        if (_slots[static_cast<size_t>(i)]) _slots[static_cast<size_t>(i)]->gameObject().SetActive(i < amountSlots);
}

void DeckViewUI::Awake() {
    // Collected into a local list first, so an empty result leaves the assigned _slots in place.
    // The order of collection becomes the slot index.
    std::vector<DeckSlotViewUI*> slots;
    Lobby::CollectComponents(transform(), slots);
    if (!slots.empty()) _slots = std::move(slots);
    if (!_gridLayoutGroup) _gridLayoutGroup = gameObject().GetComponent<Halvrek::UI::GridLayoutGroup>();
}

// The base of the other lookups. The out parameter is written in every case, and a null entry in
// the list counts as a missing slot, so true guarantees a usable pointer.
bool DeckViewUI::TryGetSlot(int32_t slot, DeckSlotViewUI*& view) const {
    view = slot >= 0 && slot < static_cast<int32_t>(_slots.size()) ? _slots[static_cast<size_t>(slot)] : nullptr;
    return view != nullptr;
}

bool DeckViewUI::TryGetSlotRoot(int32_t slot, Engine::Transform*& root) const {
    DeckSlotViewUI* view = nullptr;
    root = TryGetSlot(slot, view) ? &view->SlotRoot() : nullptr;
    return root != nullptr;
}

bool DeckViewUI::TryGetSlotRect(int32_t slot, Engine::RectTransform*& rect) const {
    DeckSlotViewUI* view = nullptr;
    rect = TryGetSlot(slot, view) ? view->Rect() : nullptr;
    return rect != nullptr;
}

bool DeckViewUI::TryGetCardView(int32_t slot, DeckCardUI*& card) const {
    DeckSlotViewUI* view = nullptr;
    card = TryGetSlot(slot, view) ? view->CardView() : nullptr;
    return card != nullptr;
}

void DeckViewUI::SetCard(int32_t slot, DeckCardUI* card) {
    DeckSlotViewUI* view = nullptr;
    if (TryGetSlot(slot, view)) view->AddCard(card);
}

void DeckViewUI::SetCardCopies(int32_t slot, int32_t copies) {
    DeckSlotViewUI* view = nullptr;
    if (TryGetSlot(slot, view)) view->SetCardsCopies(copies);
}

void DeckViewUI::RemoveCard(int32_t slot) {
    DeckSlotViewUI* view = nullptr;
    if (TryGetSlot(slot, view)) view->RemoveCard();
}

// The loop does not stop at the first hit, so the highest index wins where rectangles overlap. If
// slot 0 spans x 0 to 100 and slot 1 spans 100 to 200, x = 100 gives slot 1. A miss leaves -1.
bool DeckViewUI::TryGetSlotIndex(Mathf::Vector2 point, int32_t& slot) const {
    slot = -1;
    for (size_t i = 0; i < _slots.size(); ++i) {
        Engine::RectTransform* rect = _slots[i] ? _slots[i]->Rect() : nullptr;
        if (rect && DecksListViewUI::PositionInSlotRect(point, *rect)) slot = static_cast<int32_t>(i);
    }
    return slot >= 0;
}

void DeckViewUI::ShakeAllSlots(bool shake) {
    for (DeckSlotViewUI* s : _slots)
        if (s) s->ShakeSlot(shake);
}

void DeckViewUI::ShakeSlot(int32_t slot, bool shake) {
    DeckSlotViewUI* view = nullptr;
    if (TryGetSlot(slot, view)) view->ShakeSlot(shake);
}

// ---- tabs ----

void SelectDeckButton::Awake() {
    // A second Awake would otherwise add a second listener, and one click would select the deck
    // twice.
    if (listener_) return;
    if (!button) button = gameObject().GetComponent<Halvrek::UI::Button>();
    if (button) listener_ = button->onClick.AddListener([this] { OnSelectDeck.Invoke(_deckIndex); });
}

void DeckSelectorViewUI::UpdateDeckSelectorView(int32_t idCurrentDeck, int32_t armyCost, int32_t minCost) {
    // The text and image lists may differ in length, so the loop runs to the longer one and skips
    // whatever is absent at an index.
    const size_t tabs = std::max(_deckButtonTexts.size(), _currentDecks.size());
    for (size_t i = 0; i < tabs; ++i) {
        const bool current = static_cast<int32_t>(i) == idCurrentDeck;
        Halvrek::UI::Text* text = i < _deckButtonTexts.size() ? _deckButtonTexts[i] : nullptr;
        Halvrek::UI::Image* image = i < _currentDecks.size() ? _currentDecks[i] : nullptr;
        if (text) text->color = current ? _whiteTextColor : _greyTextColor;
        // Only the current tab reflects the cost: with a minimum of 20, a cost of 19 shows the
        // incomplete sprite and 20 the selected one. Other tabs get the default sprite whatever
        // their decks cost.
        if (image) image->sprite = current ? (armyCost < minCost ? _incompleteImage : _selectedImage) : _defaultImage;
    }
}

void DeckSelectorViewUI::ListenToButtons() {
    // Subscribing once is enough, as the buttons stay the same; a repeat would forward each click
    // twice.
    if (listening_) return;
    listening_ = true;
    for (SelectDeckButton* b : decksButtons)
        if (b) b->OnSelectDeck.Subscribe([this](int32_t index) { OnSelectDeck.Invoke(index); });
}

// ---- list ----

DecksListViewUI::DecksListViewUI(const DecksListViewUI& other)
    : Behaviour(other), deckSelector(other.deckSelector), decksRect(other.decksRect), _decks(other._decks),
      thermometerGO(other.thermometerGO), thermometerClips(other.thermometerClips),
      selectedCardRoot(other.selectedCardRoot), averageCostText(other.averageCostText),
      currentCostText(other.currentCostText), minCostText(other.minCostText), maxCostText(other.maxCostText),
      thermometerBar(other.thermometerBar), _termometrHeight(other._termometrHeight),
      armyBgHighlighted(other.armyBgHighlighted), armyBgNormal(other.armyBgNormal),
      copyNotification(other.copyNotification), tweens_(other.tweens_) {
    // The original's own rectangle is not the copy's.
    if (decksRect == &other.transform()) decksRect = nullptr;
}

// A copied list starts with pointers to the original's children, so they are looked up again by
// name below this object. This has to happen before OnEnable subscribes to deckSelector.
void DecksListViewUI::Awake() {
    const Engine::Transform& r = transform();
    Lobby::RebindChild(r, "deckSelector", deckSelector);
    if (Engine::GameObject* object = Lobby::FindDescendant(r, "decksRect"))
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&object->transform())) decksRect = rect;
    std::vector<DeckViewUI*> decks;
    Lobby::CollectComponents(r, decks);
    if (!decks.empty()) _decks = std::move(decks);
    Lobby::RebindObject(r, "thermometerGO", thermometerGO);
    // The clips sit on the thermometer object itself, hence the same name as the line above.
    Lobby::RebindChild(r, "thermometerGO", thermometerClips);
    if (Engine::GameObject* object = Lobby::FindDescendant(r, "selectedCardRoot")) selectedCardRoot = &object->transform();
    Lobby::RebindChild(r, "averageCostText", averageCostText);
    Lobby::RebindChild(r, "currentCostText", currentCostText);
    Lobby::RebindChild(r, "minCostText", minCostText);
    Lobby::RebindChild(r, "maxCostText", maxCostText);
    Lobby::RebindChild(r, "thermometerBar", thermometerBar);
    Lobby::RebindObject(r, "armyBgHighlighted", armyBgHighlighted);
    Lobby::RebindObject(r, "armyBgNormal", armyBgNormal);
    Lobby::RebindChild(r, "copyNotification", copyNotification);
    // With no child of that name and nothing assigned, the list's own rectangle is the drop area.
    // The copy constructor clears a pointer to the original's rectangle so that a copy arrives
    // here and takes its own.
    if (!decksRect) decksRect = dynamic_cast<Engine::RectTransform*>(&transform());
    if (copyNotification) copyNotification->alpha = 0;
}

void DecksListViewUI::OnEnable() {
    // OnEnable runs again after every disable, so the flag prevents stacked subscriptions. Without
    // a selector the flag stays unset, and the next enable tries again.
    if (tabsForwarded_ || !deckSelector) return;
    tabsForwarded_ = true;
    deckSelector->ListenToButtons();
    deckSelector->OnSelectDeck.Subscribe([this](int32_t index) { OnClickDeckTab.Invoke(index); });
}

bool DecksListViewUI::TryGetDeck(int32_t deckIndex, DeckViewUI*& deck) const {
    deck = deckIndex >= 0 && deckIndex < static_cast<int32_t>(_decks.size()) ? _decks[static_cast<size_t>(deckIndex)] : nullptr;
    return deck != nullptr;
}

// An index that matches no deck, such as -1, hides them all.
void DecksListViewUI::SetActiveDeck(int32_t index) {
    for (size_t i = 0; i < _decks.size(); ++i)
        if (_decks[i]) _decks[i]->gameObject().SetActive(static_cast<int32_t>(i) == index);
}

bool DecksListViewUI::PositionInDeckRect(Mathf::Vector2 point) const {
    return decksRect && Contains(Halvrek::UI::ScreenRectOf(*decksRect, nullptr), point);
}

bool DecksListViewUI::PositionInSlotRect(Mathf::Vector2 point, const Engine::RectTransform& slotRect) {
    return Contains(Halvrek::UI::ScreenRectOf(slotRect, nullptr), point);
}

// The point must lie in the deck area as well as in a slot, so a part of a slot that sticks out of
// that area does not count. On failure slot is -1.
bool DecksListViewUI::TryGetSlotIndex(int32_t deckIndex, Mathf::Vector2 point, int32_t& slot) const {
    slot = -1;
    DeckViewUI* deck = nullptr;
    if (!PositionInDeckRect(point) || !TryGetDeck(deckIndex, deck)) return false;
    return deck->TryGetSlotIndex(point, slot);
}

void DecksListViewUI::UpdateSlotCopies(int32_t deck, int32_t slot, int32_t copies) {
    DeckViewUI* view = nullptr;
    if (TryGetDeck(deck, view)) view->SetCardCopies(slot, copies);
}

void DecksListViewUI::PlayDeckCardChangeAnimation(int32_t deck, int32_t slot) {
    DeckViewUI* view = nullptr;
    DeckCardUI* card = nullptr;
    if (TryGetDeck(deck, view) && view->TryGetCardView(slot, card)) card->OnNormalCardChanged();
}

void DecksListViewUI::EnableAllSlotsShake(int32_t deck) {
    DeckViewUI* view = nullptr;
    if (TryGetDeck(deck, view)) view->ShakeAllSlots(true);
}
void DecksListViewUI::DisableAllSlotsShake(int32_t deck) {
    DeckViewUI* view = nullptr;
    if (TryGetDeck(deck, view)) view->ShakeAllSlots(false);
}
void DecksListViewUI::EnableSlotShake(int32_t deck, int32_t slot) {
    DeckViewUI* view = nullptr;
    if (TryGetDeck(deck, view)) view->ShakeSlot(slot, true);
}
void DecksListViewUI::DisableSlotShake(int32_t deck, int32_t slot) {
    DeckViewUI* view = nullptr;
    if (TryGetDeck(deck, view)) view->ShakeSlot(slot, false);
}

void DecksListViewUI::HighlightArmyBg(bool highlighted) {
    if (armyBgHighlighted) armyBgHighlighted->SetActive(highlighted);
    if (armyBgNormal) armyBgNormal->SetActive(!highlighted);
}

void DecksListViewUI::SetCostArmy(int32_t previousCost, float percent, int32_t armyCost, int32_t minCost,
                                  int32_t maxCost) {
    startDeckCost = previousCost;
    targetDeckCost = armyCost;
    minDeckCost = minCost;
    maxDeckCost = maxCost;
    const float height = _termometrHeight * percent;
    if (tweens_ && thermometerBar && thermometerBar->rectTransform()) {
        // The earlier tween has to stop first, or both would write the bar's size in the same
        // frames.
        if (sizeTween_) sizeTween_->Kill();
        Engine::RectTransform& bar = *thermometerBar->rectTransform();
        sizeTween_ = Halvrek::UI::DOSizeDelta(*tweens_, bar, {bar.sizeDelta.x, height}, 0.5f);
    }
    if (tweens_ && currentCostText) {
        if (moveTween_) moveTween_->Kill();
        Engine::Transform& t = currentCostText->transform();
        const Engine::Vector3 p = t.localPosition();
        moveTween_ = tweens_->DOLocalMove(t, {p.x, height, p.z}, 0.5f);
    }
    auto play = [this](const char* clip) {
        if (thermometerClips) thermometerClips->Play(clip);
    };
    // On a fall the labels switch at once, and the clip depends on the limit being left. With
    // limits 20 and 30, going from 30 to 28 plays ManaNumMaxOff, 20 to 18 plays ManaNumMinOff, and
    // 24 to 22 plays none.
    if (targetDeckCost < startDeckCost) {
        SetArmyCostView(armyCost, minCost, maxCost);
        if (startDeckCost == maxCost)
            play("ManaNumMaxOff");
        else if (startDeckCost == minCost)
            play("ManaNumMinOff");
        return;
    }
    if (moveTween_) {
        // On a rise or an unchanged cost the labels wait until the number has arrived. The
        // callback may outlive this view, so it holds a Ref and checks it instead of capturing
        // this.
        Engine::Ref<DecksListViewUI> self(this);
        moveTween_->onComplete = [self, armyCost, minCost, maxCost] {
            if (self) self->SetArmyCostView(armyCost, minCost, maxCost);
        };
    } else {
        SetArmyCostView(armyCost, minCost, maxCost);
    }
    // Only landing exactly on a limit plays a clip: with limits 20 and 30, 18 to 20 plays
    // ManaNumMinOn, while 18 to 22 plays none.
    if (targetDeckCost == maxCost)
        play("ManaNumMaxOn");
    else if (targetDeckCost == minCost)
        play("ManaNumMinOn");
}

void DecksListViewUI::SetArmyCostView(int32_t armyCost, int32_t minCost, int32_t maxCost) {
    // With limits 20 and 30, a cost of 18 shows both labels, 20 shows only the maximum, and 30
    // shows neither.
    if (minCostText) minCostText->gameObject().SetActive(armyCost < minCost);
    if (maxCostText) maxCostText->gameObject().SetActive(armyCost != maxCost);
}

void DecksListViewUI::SetMinMaxArmyCost(int32_t minCost, int32_t maxCost) {
    if (minCostText) {
        minCostText->text = std::to_string(minCost);
        // Puts the minimum label at its share of the scale: 20 of 30 on a height of 300 gives 200.
        // The casts avoid integer division, which would give 0 here, and a maximum of 0 puts the
        // label at the bottom.
        const float y = maxCost != 0 ? static_cast<float>(minCost) / static_cast<float>(maxCost) * _termometrHeight : 0.0f;
        minCostText->transform().SetLocalPosition({0, y, 0});
    }
    if (maxCostText) maxCostText->text = std::to_string(maxCost);
}

void DecksListViewUI::SetAverageArmyCost(const std::string& rounded, const std::string& fraction) {
    if (!averageCostText) return;
    // The parts are joined without a separator, so the fraction must bring its own: "3" and ".5"
    // give "3.5".
    std::string text = rounded;
    text.append(fraction);
    averageCostText->text = std::move(text);
}
void DecksListViewUI::SetAverageEmptyArmyCost() {
    if (averageCostText) averageCostText->text = std::string(1, '-');
}
void DecksListViewUI::SetCurrentArmyCost(int32_t cost) {
    if (currentCostText) currentCostText->text = std::to_string(cost);
}

// Empty slots are skipped, so a position in the result is not a slot index. A count beyond the
// deck's slots does no harm, because each lookup checks its range.
std::vector<DeckCardUI*> DecksListViewUI::CardsOf(int32_t deckId, int32_t countSlots) const {
    std::vector<DeckCardUI*> out;
    DeckViewUI* deck = nullptr;
    if (!TryGetDeck(deckId, deck)) return out;
    for (int32_t i = 0; i < countSlots; ++i) {
        DeckCardUI* card = nullptr;
        if (deck->TryGetCardView(i, card)) out.push_back(card);
    }
    return out;
}

void DecksListViewUI::ShowCompletedCopyNotification(int32_t deckId, int32_t countSlots) {
    for (DeckCardUI* card : CardsOf(deckId, countSlots)) {
        card->targetTValue = 0.5f;
        card->IsObscured = true;
    }
    // Half size is the starting point from which Notification scales up to 1.
    if (copyNotification) copyNotification->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    notification_ = Notification(deckId, countSlots);
}

Tasks::Task<void> DecksListViewUI::Notification(int32_t deckId, int32_t countSlots) {
    for (DeckCardUI* card : CardsOf(deckId, countSlots)) card->Obscure(true, false);
    if (copyNotification && tweens_) {
        KillTweens();
        fadeTween_ = Halvrek::UI::DOFade(*tweens_, *copyNotification, 1, 0.15f);
        scaleTween_ = tweens_->DOScale(copyNotification->transform(), 1, 0.15f);
    }
    // The wait includes the 0.15 s fade-in, which leaves about 0.35 s at full opacity.
    co_await world().loop().Delay(std::chrono::milliseconds(500));
    if (copyNotification && tweens_) {
        KillTweens();
        fadeTween_ = Halvrek::UI::DOFade(*tweens_, *copyNotification, 0, 0.15f);
        scaleTween_ = tweens_->DOScale(copyNotification->transform(), 0.5f, 0.15f);
    }
    // The cards are collected anew, since slots may have changed during the wait and older
    // pointers could be dead. The task ends here without waiting for the fade-out to finish.
    for (DeckCardUI* card : CardsOf(deckId, countSlots)) card->Obscure(false, false);
}

// Covers only the notification's two tweens; those of the thermometer are stopped separately.
void DecksListViewUI::KillTweens() {
    if (fadeTween_) fadeTween_->Kill();
    if (scaleTween_) scaleTween_->Kill();
}

void DecksListViewUI::StopCompletedCopyNotification(int32_t deckId, int32_t countSlots) {
    // Only a notification still on screen gives the cards back their opacity: a selection stops it
    // right after dimming the other cards.
    if (!IsNotificationRunning()) return;
    for (DeckCardUI* card : CardsOf(deckId, countSlots)) {
        card->targetTValue = 1.0f;
        card->IsObscured = false;
    }
    // The fade must be stopped before alpha is cleared, or its next step would make the
    // notification visible again.
    KillTweens();
    if (copyNotification) copyNotification->alpha = 0;
    notification_.Reset();
}

// Raising moves the card under selectedCardRoot, and lowering returns it to its remembered parent.
// There is room for one parent only, so calls must come in pairs for the same card: raising a
// second card first would overwrite where the first belongs.
void DecksListViewUI::ChangeParentSelectableCard(bool isSelect, DeckCardUI* card) {
    if (!card) return;
    if (isSelect) {
        raisedCard_ = Engine::Ref<DeckCardUI>(card);
        raisedCardParent_ = card->transform().parent();
        if (selectedCardRoot) card->transform().SetParent(selectedCardRoot);
    } else if (raisedCardParent_) {
        card->transform().SetParent(raisedCardParent_);
        raisedCard_ = {};
    }
}

void DecksListViewUI::Update() {
    // Releases without a subscriber return before the flag is touched, so they do not count
    // towards the skip below.
    if (!OnReplaceCard.HasSubscribers() || !world().input.pointerReleased) return;
    // Every second release is reported: the first only sets the flag, the second sends the pointer
    // position. The flag is cleared before Invoke, so the handlers already find the count reset.
    if (isFirstButtonUpSkipped) {
        isFirstButtonUpSkipped = false;
        OnReplaceCard.Invoke(world().input.mousePosition);
    } else {
        isFirstButtonUpSkipped = true;
    }
}

void DecksListViewUI::OnDestroy() {
    // A card still raised goes back to its own parent instead of staying behind under
    // selectedCardRoot. Lowering clears raisedCard_, so a card already returned is not moved
    // again.
    if (DeckCardUI* card = raisedCard_.Get(); card && raisedCardParent_) card->transform().SetParent(raisedCardParent_);
    // Running tweens would go on writing to the bar, the number and the notification while these
    // are being torn down.
    if (moveTween_) moveTween_->Kill();
    if (sizeTween_) sizeTween_->Kill();
    KillTweens();
}

void DecksListViewUI::InjectDependencies(DI::DiContainer& container) {
    // Only the raw pointer is kept, so the manager must be kept alive elsewhere for as long as
    // this view. Without one, the cost labels still switch but the bar and the number stay where
    // they are.
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweens_ = tweens.get();
}

}  // namespace Halvrek::Client::Collection
