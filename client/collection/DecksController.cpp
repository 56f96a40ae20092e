/*
 * Keeps the deck card views in step with the player's decks and turns taps and drags on them into
 * selection and deck edits. Show() refreshes the views it already holds or builds them one slot
 * per frame; after that, edits go into PlayerDecks and the views follow from its events. cardsDeck
 * pairs each built view with its subscription tokens, so a view passes through Hold() when added
 * and Release() before it is removed. The list view can disappear, so its reference is fetched and
 * tested before use.
 */
#include "client/collection/DecksController.h"

#include <algorithm>

#include "client/shell/util/StringExtensions.h"

namespace Halvrek::Client::Collection {

// The frame loop is taken from the view here, so the view must already belong to a world when the
// controller is built.
DecksController::DecksController(DecksListViewUI& view, IUICardFactory& cardFactory, PlayerDecks& playerDecks,
                                 DragController& dragController, Signals::SignalHub& signalBus,
                                 ICollectionAudio& uiAudio, IDeckHeaderUI& deckHeader)
    : view_(&view), loop_(view.world().loop()), cardFactory_(cardFactory), decks_(playerDecks),
      drag_(dragController), hub_(signalBus), audio_(uiAudio), header_(deckHeader) {}

// The flag makes a second call harmless; without it each event would be handled twice and the
// first tokens would be overwritten. Dispose() clears the flag, so the controller can be
// initialized again.
void DecksController::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    if (DecksListViewUI* view = view_.Get())
        tabToken_ = view->OnClickDeckTab.Subscribe([this](int32_t index) { UpdateActiveDeck(index); });
    deckToken_ = decks_.OnDeckChanged.Subscribe([this](const Decks::Deck* deck) {
        if (deck) DeckChanged(*deck);
    });
    cardToken_ = decks_.OnSlotCardChanged.Subscribe([this](const Decks::DeckSlot* slot) {
        if (slot) SlotCardChanged(*slot);
    });
    copiesToken_ = decks_.OnSlotCopiesChanged.Subscribe([this](const Decks::DeckSlot* slot) {
        if (slot) SlotCopiesChanged(*slot);
    });
    subscriptions_.push_back(hub_.Subscribe<GetDeckPositionSignal>([this](const GetDeckPositionSignal& s) {
        if (DecksListViewUI* view = view_.Get(); view && s.PositionAction) s.PositionAction(view->transform().position());
    }));
    // A given callback is called exactly once, with null when no held card matches. If several
    // decks contain the card, the first entry in cardsDeck wins, whichever deck is active.
    subscriptions_.push_back(hub_.Subscribe<GetDeckCardSignal>([this](const GetDeckCardSignal& s) {
        if (!s.Callback) return;
        for (Held& held : cardsDeck)
            if (DeckCardUI* card = held.view.Get(); card && card->Code() == s.Code) return s.Callback(card);
        s.Callback(nullptr);
    }));
    subscriptions_.push_back(hub_.Subscribe<LockDeckActionsSignal>(
        [this](const LockDeckActionsSignal& s) { lockActionsType = s.Type; }));
}

// The running show is dropped before the flag is tested, because Show() does not depend on
// Initialize() and may have been called without it.
void DecksController::Dispose() {
    show_.Reset();
    if (!initialized_) return;
    initialized_ = false;
    if (DecksListViewUI* view = view_.Get(); view && tabToken_) view->OnClickDeckTab.Unsubscribe(*tabToken_);
    if (deckToken_) decks_.OnDeckChanged.Unsubscribe(*deckToken_);
    if (cardToken_) decks_.OnSlotCardChanged.Unsubscribe(*cardToken_);
    if (copiesToken_) decks_.OnSlotCopiesChanged.Unsubscribe(*copiesToken_);
    tabToken_.reset();
    deckToken_.reset();
    cardToken_.reset();
    copiesToken_.reset();
    subscriptions_.clear();
}

// Returns a separate list of the views still alive, so the loops that use it do not walk cardsDeck
// itself.
std::vector<DeckCardUI*> DecksController::CardsDeck() const {
    std::vector<DeckCardUI*> out;
    for (const Held& held : cardsDeck)
        if (DeckCardUI* card = held.view.Get()) out.push_back(card);
    return out;
}

// The result points into the cardsDeck vector and becomes invalid once Hold() or Release() changes
// that vector.
DecksController::Held* DecksController::Find(DeckCardUI* card) {
    for (Held& held : cardsDeck)
        if (held.view.Get() == card) return &held;
    return nullptr;
}

// The earlier task is dropped first, so two fills never build into the same slots side by side.
void DecksController::Show() {
    show_.Reset();
    show_ = RunShow();
}

Tasks::Task<void> DecksController::RunShow() {
    try {
        // Dead entries go first, because whether cardsDeck is empty decides below between
        // refreshing and building.
        std::erase_if(cardsDeck, [](const Held& h) { return h.view.IsDestroyed(); });
        // currentBattleMode is the mode of the last fill. The old views were laid out for it, so
        // its deck and slot counts, not those of the new mode, drive the clean-up. Emptying
        // cardsDeck this way leads into the building branch.
        if (currentBattleMode && *currentBattleMode != decks_.CurrentBattleMode && !cardsDeck.empty()) {
            auto it = decks_.DeckSets().find(*currentBattleMode);
            if (it != decks_.DeckSets().end()) {
                const auto deckCount = static_cast<int32_t>(it->second->Decks().size());
                for (int32_t i = 0; i < deckCount; ++i) {
                    const auto slots = static_cast<int32_t>(it->second->Decks()[static_cast<size_t>(i)]->Slots().size());
                    for (int32_t j = 0; j < slots; ++j) CleanSlot(i, j);
                }
            }
            std::erase_if(cardsDeck, [](const Held& h) { return h.view.IsDestroyed(); });
        }
        if (!cardsDeck.empty()) {
            for (DeckCardUI* card : CardsDeck()) {
                if (!card->Card()) continue;
                card->UpdateLevel(*card->Card());
                card->UpdateUpgradeStatus(*card->Card());
                card->UpdateStatusPerksUpgrade();
            }
            UpdateActiveDeck(decks_.IdCurrentDeck());
        } else {
            // Runs before the fill, so the selector, cost and header are already right while the
            // cards still arrive frame by frame.
            UpdateActiveDeck(decks_.IdCurrentDeck());
            co_await FillDecks();
        }
        // UpdateArmyCost() returns before storing the cost in endless mode, so the starting value
        // for the next cost change is also set here.
        previousCost = decks_.CurrentDeck().GetCost();
    } catch (const std::exception&) {
        // The step ends here; nothing is retried.
    }
}

// Waits one frame after each slot, empty or not, to spread the work: two decks of eight slots take
// sixteen frames. The mode is read once and used throughout, so a mode change during a wait cannot
// mix two deck sets. The deck set is looked up again after each wait, and a failed lookup throws
// into RunShow(), which ends the fill.
Tasks::Task<void> DecksController::FillDecks() {
    const BattleMode mode = decks_.CurrentBattleMode;
    currentBattleMode = mode;
    const auto deckCount = static_cast<int32_t>(decks_.DeckSets().at(mode)->Decks().size());
    for (int32_t i = 0; i < deckCount; ++i) {
        DecksListViewUI* view = view_.Get();
        if (!view) co_return;
        DeckViewUI* deckView = nullptr;
        const bool hasView = view->TryGetDeck(i, deckView);
        // Evaluated on every pass rather than once, since the number of slots may differ after a
        // wait.
        const auto slotCount = [&] {
            return static_cast<int32_t>(decks_.DeckSets().at(mode)->Decks().at(static_cast<size_t>(i))->Slots().size());
        };
        if (hasView) deckView->Setup(slotCount());
        for (int32_t j = 0; j < slotCount(); ++j) {
            // A card may have been placed here by a slot change during an earlier wait; clearing
            // first keeps the slot from holding two.
            CleanSlot(i, j);
            const Decks::DeckSlot& slot = *decks_.DeckSets().at(mode)->Decks().at(static_cast<size_t>(i))->Slots().at(static_cast<size_t>(j));
            Engine::Transform* root = nullptr;
            DeckCardUI* card = nullptr;
            // The list view is tested again because deckView was obtained before the waits and
            // must not be used once its owner is gone. The card is created last, when its parent
            // is known.
            if (hasView && view_.Get() && deckView->TryGetSlotRoot(j, root) &&
                cardFactory_.TryCreateDeckCardUI(slot.Code(), slot.Amount(), root, card) && card) {
                deckView->SetCard(j, card);
                UpdateCardsCountInDeck(*card);
                Hold(*card);
            }
            co_await loop_.NextFrame();
        }
    }
    HighlightCard();
    HeaderRule(decks_.CurrentDeck());
}

// Runs after the fill because it needs the card's view to exist. HasCardWithCode() fills in the
// slot index that is then used to find the view.
void DecksController::HighlightCard() {
    if (highlightedCardCode.empty()) return;
    int32_t slot = -1;
    if (!decks_.CurrentDeck().HasCardWithCode(highlightedCardCode, slot)) return;
    DecksListViewUI* view = view_.Get();
    DeckViewUI* deckView = nullptr;
    DeckCardUI* card = nullptr;
    if (view && view->TryGetDeck(decks_.IdCurrentDeck(), deckView) && deckView->TryGetCardView(slot, card))
        SetUseAndDetailsCard(card);
}

// Both buttons are switched on first and off again for an empty deck, so the result does not
// depend on their earlier state. Call it after any change that can fill or empty the deck.
void DecksController::HeaderRule(const Decks::Deck& deck) {
    header_.SetInteractButton(IDeckHeaderUI::ButtonType::Copy);
    header_.SetInteractButton(IDeckHeaderUI::ButtonType::Clear);
    if (deck.IsEmpty()) {
        header_.SetNotInteractButton(IDeckHeaderUI::ButtonType::Copy);
        header_.SetNotInteractButton(IDeckHeaderUI::ButtonType::Clear);
    }
}

void DecksController::UpdateActiveDeck(int32_t index) {
    // Must come first: everything below reads the current deck, which this call selects.
    decks_.UpdateIdCurrentDeck(index);
    Obscure(false, std::string());
    SetUseAndDetailsCard(nullptr);
    const Decks::Deck& deck = decks_.CurrentDeck();
    const int32_t armyCost = deck.GetCost();
    const int32_t minCost = decks_.CurrentDeckBuilding().MinCost;
    const int32_t maxCost = decks_.CurrentDeckBuilding().MaxCost;
    if (DecksListViewUI* view = view_.Get()) {
        view->UpdateDeckSelector(decks_.IdCurrentDeck(), armyCost, minCost);
        view->SetActiveDeck(decks_.IdCurrentDeck());
        view->SetMinMaxArmyCost(minCost, maxCost);
        UpdateArmyCost();
        view->SetArmyCostView(armyCost, minCost, maxCost);
    }
    OnDeckChanged.Invoke();
    HeaderRule(decks_.CurrentDeck());
}

void DecksController::UpdateArmyCost() {
    DecksListViewUI* view = view_.Get();
    if (!view) return;
    const bool endless = decks_.CurrentBattleMode == BattleMode::EndlessDeck;
    view->ShowThermometer(!endless);
    const Decks::Deck& deck = decks_.CurrentDeck();
    const int32_t armyCost = deck.GetCost();
    if (armyCost < 1) {
        view->SetAverageEmptyArmyCost();
    } else {
        auto [rounded, fraction] = Extensions::StringExtensions::AverageDeckCost(deck.GetAverageCost());
        view->SetAverageArmyCost(rounded, fraction);
    }
    // Endless mode shows only the average cost, so the minimum, maximum and thermometer steps are
    // skipped and previousCost stays as it was.
    if (endless) return;
    const int32_t minCost = decks_.CurrentDeckBuilding().MinCost;
    const int32_t maxCost = decks_.CurrentDeckBuilding().MaxCost;
    view->SetCurrentArmyCost(armyCost);
    // The share of the maximum as a fraction: a cost of 30 with a maximum of 120 gives 0.25. It is
    // not clamped, so a cost above the maximum gives more than 1, and a maximum of 0 gives 0
    // instead of a division by zero.
    const float percent = maxCost != 0 ? static_cast<float>(armyCost) / static_cast<float>(maxCost) : 0.0f;
    // The view receives the old cost along with the new one, so previousCost may only be
    // overwritten afterwards.
    view->SetCostArmy(previousCost, percent, armyCost, minCost, maxCost);
    previousCost = armyCost;
}

// The add button is active only if the deck accepts the card and holds fewer copies than a slot
// allows: with a limit of 3, two copies leave it active and three turn it off.
void DecksController::UpdateCardsCountInDeck(DeckCardUI& card) {
    const std::string code = card.Code();
    const bool active = decks_.CanSetCardIntoCurrentDeck(code) &&
                        decks_.CurrentDeck().GetAmountCards(code) < decks_.CurrentDeckBuilding().CopiesInSlot;
    card.SetButtonStatus(active);
}

// Only press and drag start are subscribed here. The release, drag and drag-end tokens are filled
// in during a gesture and set back to 0 after it.
void DecksController::Hold(DeckCardUI& card) {
    Held held;
    held.view = Engine::Ref<DeckCardUI>(&card);
    held.code = card.Code();
    held.down = card.OnPointerDown.Subscribe([this](DeckCardUI* c) { OnCardPointerDown(c); });
    held.begin = card.OnBeginDrag.Subscribe([this](const PointerEventData& e, DeckCardUI* c) { OnCardBeginDrag(e, c); });
    cardsDeck.push_back(held);
}

// The entry of that very view (by identity: the same card can sit in several decks).
void DecksController::Release(DeckCardUI& card) {
    for (auto it = cardsDeck.begin(); it != cardsDeck.end(); ++it) {
        if (it->view.Get() != &card) continue;
        card.OnPointerDown.Unsubscribe(it->down);
        card.OnPointerUp.Unsubscribe(it->up);
        card.OnBeginDrag.Unsubscribe(it->begin);
        card.OnDrag.Unsubscribe(it->drag);
        card.OnEndDrag.Unsubscribe(it->end);
        // Erasing invalidates the iterator, so the function returns at once instead of continuing
        // the loop.
        cardsDeck.erase(it);
        return;
    }
}

void DecksController::CleanSlot(int32_t deckIndex, int32_t slot) {
    DecksListViewUI* view = view_.Get();
    DeckViewUI* deckView = nullptr;
    if (!view || !view->TryGetDeck(deckIndex, deckView)) return;
    DeckCardUI* old = nullptr;
    // Release() needs a living view to unsubscribe from, so it has to run before RemoveCard().
    if (deckView->TryGetCardView(slot, old)) Release(*old);
    deckView->RemoveCard(slot);
    Obscure(false, std::string());
    HeaderRule(decks_.CurrentDeck());
}

void DecksController::UpdateCardInSlot(int32_t deckIndex, const Decks::DeckSlot& slot) {
    if (slot.IsEmpty()) {
        CleanSlot(deckIndex, slot.Id());
        HeaderRule(decks_.CurrentDeck());
        return;
    }
    DecksListViewUI* view = view_.Get();
    DeckViewUI* deckView = nullptr;
    Engine::Transform* root = nullptr;
    DeckCardUI* card = nullptr;
    // The new card is created before the old one is touched, so a failed creation leaves the old
    // card in its slot.
    if (view && view->TryGetDeck(deckIndex, deckView) && deckView->TryGetSlotRoot(slot.Id(), root) &&
        cardFactory_.TryCreateDeckCardUI(slot.Code(), slot.Amount(), root, card) && card) {
        DeckCardUI* old = nullptr;
        if (deckView->TryGetCardView(slot.Id(), old)) Release(*old);
        deckView->RemoveCard(slot.Id());
        Obscure(false, std::string());
        deckView->SetCard(slot.Id(), card);
        Hold(*card);
    }
    HeaderRule(decks_.CurrentDeck());
}

void DecksController::SlotCopiesChanged(const Decks::DeckSlot& slot) {
    if (DecksListViewUI* view = view_.Get()) {
        // The slot is taken to belong to the current deck, as it is in SlotCardChanged().
        view->UpdateSlotCopies(decks_.IdCurrentDeck(), slot.Id(), slot.Amount());
        view->PlayDeckCardChangeAnimation(decks_.IdCurrentDeck(), slot.Id());
    }
    hub_.Fire(NeedUpdateSoftTipsSignal{});
}

void DecksController::SlotCardChanged(const Decks::DeckSlot& slot) {
    UpdateCardInSlot(decks_.IdCurrentDeck(), slot);
    hub_.Fire(NeedUpdateSoftTipsSignal{});
}

void DecksController::DeckChanged(const Decks::Deck& deck) {
    UpdateArmyCost();
    if (DecksListViewUI* view = view_.Get())
        view->UpdateDeckSelector(deck.Id(), decks_.CurrentDeck().GetCost(), decks_.CurrentDeckBuilding().MinCost);
    HeaderRule(deck);
    hub_.Fire(NeedUpdateSoftTipsSignal{});
}

// Swaps the press subscription for a release one, so a second press before the release does
// nothing. Views that are no longer held are ignored.
void DecksController::OnCardPointerDown(DeckCardUI* card) {
    Held* held = Find(card);
    if (!held) return;
    card->OnPointerDown.Unsubscribe(held->down);
    held->down = 0;
    card->OnPointerUp.Unsubscribe(held->up);
    held->up = card->OnPointerUp.Subscribe([this](DeckCardUI* c) { OnCardPointerUp(c); });
    card->OnCardPressed();
    audio_.PlayCollectionCardClick();
}

// Selection happens on release, not on press, which leaves room for a drag to cancel it. The press
// subscription is restored first, so the card can be tapped again.
void DecksController::OnCardPointerUp(DeckCardUI* card) {
    Held* held = Find(card);
    if (held) {
        card->OnPointerUp.Unsubscribe(held->up);
        held->up = 0;
        card->OnPointerDown.Unsubscribe(held->down);
        held->down = card->OnPointerDown.Subscribe([this](DeckCardUI* c) { OnCardPointerDown(c); });
    }
    SetUseAndDetailsCard(card);
}

void DecksController::Deselect(DeckCardUI& card) {
    if (DecksListViewUI* view = view_.Get()) view->ChangeParentSelectableCard(false, &card);
    // One token is enough because at most one card is selected at a time; it belongs to that card
    // and must be dropped before another is chosen.
    card.OnCardButton.Unsubscribe(selectedActionToken_);
    selectedActionToken_ = 0;
    card.ShowUseAndDetail(false);
    card.OnCardScaleDown();
    Obscure(false, card.Code());
}

// Null clears the selection, the selected card itself toggles it off, and another card replaces
// it. The old card is fully deselected before the new one is raised, because Deselect() also lifts
// the dimming that the new selection then applies.
void DecksController::SetUseAndDetailsCard(DeckCardUI* newCard) {
    DeckCardUI* selected = selectedCard.Get();
    if (newCard && newCard == selected) {
        Deselect(*selected);
        selectedCard = {};
    } else {
        if (selected) Deselect(*selected);
        selectedCard = Engine::Ref<DeckCardUI>(newCard);
        if (newCard) {
            newCard->OnCardScaleUp();
            newCard->ShowUseAndDetail(true);
            UpdateCardsCountInDeck(*newCard);
            Obscure(true, newCard->Code());
            selectedActionToken_ = newCard->OnCardButton.Subscribe([this](CardAction a) { ProceedCardAction(a); });
            OnDeckCardSelect.Invoke();
            if (DecksListViewUI* view = view_.Get()) view->ChangeParentSelectableCard(true, newCard);
        }
    }
    // Sent for any card passed in, including one whose second tap has just deselected it.
    if (newCard) hub_.Fire(DeckCardSelectedSignal{newCard->Code()});
    if (DecksListViewUI* view = view_.Get())
        view->StopCompletedCopyNotification(decks_.IdCurrentDeck(),
                                            static_cast<int32_t>(decks_.CurrentDeck().Slots().size()));
}

void DecksController::ProceedCardAction(CardAction action) {
    // Kept raw: removing the last copy destroys the view, which still takes calls until the frame ends.
    DeckCardUI* selected = selectedCard.Get();
    if (!selected) return;
    // Copied up front, so the events raised after the edit do not depend on the view's card.
    const std::string code = selected->Code();
    switch (action) {
        case CardAction::OnClickDetails:
            // Fired while the card is still selected; the selection is cleared only afterwards.
            hub_.Fire(OpenCardInfoSignal{selected->Card()});
            SetUseAndDetailsCard(nullptr);
            break;
        case CardAction::OnClickRemove:
            decks_.RemoveCardFromCurrentDeck(code, 1);
            selected->OnEnlargedCardChanged();
            UpdateCardsCountInDeck(*selected);
            OnDeckCardChanged.Invoke(code);
            audio_.PlayCollectionCardPut();
            break;
        case CardAction::OnClickAdd:
            decks_.AddCardIntoCurrentDeck(code, 1, std::string());
            selected->OnEnlargedCardChanged();
            UpdateCardsCountInDeck(*selected);
            OnDeckCardChanged.Invoke(code);
            break;
        default:
            break;
    }
}

// Cards are matched by code, so with status true each view of that card stays at full opacity in
// whichever deck it sits, and the others go to 0.5. With status false the code has no effect.
void DecksController::Obscure(bool status, const std::string& code) {
    for (DeckCardUI* card : CardsDeck()) card->Obscure(status, card->Code() == code);
}

void DecksController::EnableAllSlotsShake() {
    if (!decks_.CurrentDeck().IsFull()) return;
    if (DecksListViewUI* view = view_.Get()) view->EnableAllSlotsShake(decks_.IdCurrentDeck());
}
// Unlike enabling, this does not ask whether the deck is full, so shaking can still be stopped
// after a card has left it.
void DecksController::DisableAllSlotsShake() {
    if (DecksListViewUI* view = view_.Get()) view->DisableAllSlotsShake(decks_.IdCurrentDeck());
}
void DecksController::EnableSlotShake(int32_t slot) {
    if (DecksListViewUI* view = view_.Get()) view->EnableSlotShake(decks_.IdCurrentDeck(), slot);
}
void DecksController::DisableSlotShake(int32_t slot) {
    if (DecksListViewUI* view = view_.Get()) view->DisableSlotShake(decks_.IdCurrentDeck(), slot);
}
void DecksController::HighlightArmyBg(bool highlighted) {
    if (DecksListViewUI* view = view_.Get()) view->HighlightArmyBg(highlighted);
}

void DecksController::OnCardBeginDrag(const PointerEventData&, DeckCardUI* card) {
    // Returns before any subscription changes, so the release that follows still counts as a tap.
    if (lockActionsType == LockDeckActionsType::OnlyTap) return;
    OnDeckCardBeginDrag.Invoke();
    if (DeckCardUI* selected = selectedCard.Get()) selected->OnEnlargedCardChanged();
    Held* held = Find(card);
    if (!held) return;
    // Without a release subscription, letting go at the end of the drag does not select the card.
    // The press subscription is restored for the next gesture.
    card->OnPointerUp.Unsubscribe(held->up);
    held->up = 0;
    card->OnPointerDown.Unsubscribe(held->down);
    held->down = card->OnPointerDown.Subscribe([this](DeckCardUI* c) { OnCardPointerDown(c); });
    drag_.StartDrag(card->Code(), card->transform().position());
    // Tokens left from an earlier drag are dropped first, so each movement is handled once.
    card->OnEndDrag.Unsubscribe(held->end);
    card->OnDrag.Unsubscribe(held->drag);
    held->end = card->OnEndDrag.Subscribe([this](const PointerEventData& e, DeckCardUI* c) { OnCardEndDrag(e, c); });
    held->drag = card->OnDrag.Subscribe([this](const PointerEventData& e, DeckCardUI*) { OnCardDrag(e); });
    audio_.PlayCollectionCardDrag();
}

void DecksController::OnCardDrag(const PointerEventData& e) { drag_.Drag(e); }

void DecksController::OnCardEndDrag(const PointerEventData& e, DeckCardUI* card) {
    // Copied before the removal below, which can destroy the card's view when its last copy goes.
    const std::string code = card->Code();
    // The entry is finished with before the deck is edited, because that edit can erase it from
    // cardsDeck and leave held dangling.
    if (Held* held = Find(card)) {
        card->OnEndDrag.Unsubscribe(held->end);
        card->OnDrag.Unsubscribe(held->drag);
        held->end = held->drag = 0;
    }
    DecksListViewUI* view = view_.Get();
    // Dropping outside the deck removes one copy, so a card with three keeps two; dropping inside
    // changes nothing.
    if (view && !view->PositionInDeckRect(e.position)) {
        decks_.RemoveCardFromCurrentDeck(code, 1);
        OnDeckCardChanged.Invoke(code);
    }
    // Reached on every path, so the drag is closed even when the list view is gone.
    drag_.FinishDrag();
}

}  // namespace Halvrek::Client::Collection
