/*
 * Builds the grid of owned and not owned cards, keeps it sorted, and turns presses on a card into
 * selecting, scrolling or dragging it into the current deck. A fill sorts the director's cards by
 * the target index, creates their views and listens for pointer down on each. That press hooks the
 * release and drag start; whichever comes first ends the press stage, and a drag start hooks its
 * own move and end handlers. The tokens of these stages sit in one Listening record per view.
 * SetSortingType must run before the first Show for a stored order to apply.
 */
#include "client/collection/ContentController.h"

#include <algorithm>
#include <cmath>

namespace Halvrek::Client::Collection {

namespace {
int Key(auto value) { return static_cast<int>(value); }

// Orders by the first key that differs and ignores the keys after it. With Mana and Rarity, cards
// (3, 2) and (3, 1) tie on 3, so the second goes first on rarity 1. Cards equal on all keys keep
// their incoming order, which is why the sort must be stable.
template <class... Keys>
void StableSortBy(std::vector<Cards::Card*>& cards, Keys... keys) {
    std::stable_sort(cards.begin(), cards.end(), [&](const Cards::Card* a, const Cards::Card* b) {
        bool decided = false, less = false;
        auto compare = [&](auto key) {
            if (decided) return;
            const int ka = key(*a), kb = key(*b);
            if (ka != kb) {
                decided = true;
                less = ka < kb;
            }
        };
        (compare(keys), ...);
        return less;
    });
}

// Negated because the sort is ascending: grade 5 becomes -5 and goes before grade 3 at -3.
int GradeDescending(const Cards::Card& c) { return -c.Grade(); }
int Rarity(const Cards::Card& c) { return Key(c.CardRarity()); }
int Mana(const Cards::Card& c) { return c.Mana(); }
int Arena(const Cards::Card& c) { return c.ArenaId; }
int ViewType(const Cards::Card& c) { return Key(c.View()._container._cardType); }
int ViewNation(const Cards::Card& c) { return Key(c.View()._container._nation); }
int ViewRarity(const Cards::Card& c) { return Key(c.View()._container._rarity); }
}  // namespace

// The first list holds usable cards; the second holds the rest, those within the arena level
// before those above it. At arena level 3, a card with ArenaId 3 counts as within reach and one
// with 4 comes later. An index outside 0 to 4 gives two empty lists, and null cards are dropped.
std::pair<std::vector<Cards::Card*>, std::vector<Cards::Card*>> SortCollection(
    const std::vector<Cards::Card*>& visibleCards, int32_t arenaLevel, int32_t idSort) {
    if (idSort < 0 || idSort > 4) return {};
    std::vector<Cards::Card*> found, reach, later;
    for (Cards::Card* card : visibleCards) {
        if (!card) continue;
        if (card->CanUse())
            found.push_back(card);
        else if (card->ArenaId <= arenaLevel)
            reach.push_back(card);
        else
            later.push_back(card);
    }
    switch (idSort) {
        case 0: StableSortBy(found, GradeDescending, Rarity); break;
        case 1: StableSortBy(found, Mana, Rarity); break;
        case 2: StableSortBy(found, Rarity, Mana); break;
        case 3: StableSortBy(found, ViewType, Mana); break;
        default: StableSortBy(found, ViewNation, ViewRarity); break;
    }
    // Sort 4 groups by nation here too; the other sorts all order unowned cards by rarity. Cards
    // above the arena level go by arena first, so the nearest unlocks lead.
    if (idSort == 4) {
        StableSortBy(reach, ViewNation);
        StableSortBy(later, Arena, ViewNation);
    } else {
        StableSortBy(reach, Rarity);
        StableSortBy(later, Arena, Rarity);
    }
    // The groups are joined only after sorting, so a card above the arena level can't move ahead
    // of one within reach.
    reach.insert(reach.end(), later.begin(), later.end());
    return {std::move(found), std::move(reach)};
}

// True when the movement lies within 45 degrees of straight right. For (2, 1) atan2 gives about
// -153, which becomes 207, 27 away from 180, so it counts. For (0, 1) the angle is 270, 90 away,
// so it doesn't. A zero movement returns false before the division by its length.
bool IsRightwardDrag(Mathf::Vector2 d) {
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0) return false;
    // The signed angle from (-1, 0) to the movement, in 0..360.
    float a = std::atan2(-d.y / length, -d.x / length) * 180.0f / 3.14159265f;
    if (a < 0) a += 360;
    return std::fabs(180 - a) < 45;
}

ContentController::ContentController(ContentViewUI& v, DecksListViewUI& dv, PlayerDecks& decks,
                                     IUICardFactory& factory, DragController& drag, IArenaLevelSource& road,
                                     Cards::CardsDirector& cards, Signals::SignalHub& hub, ICollectionAudio& audio,
                                     IIntPreferences& preferences)
    : view(&v), decksView(&dv), playerDecks(decks), uiCardFactory(factory), dragController(drag),
      trophyRoadSystem(road), cardsDirector(cards), signalBus(hub), audioController(audio), prefs(preferences) {
    // Answers inside the fire call, with null when neither section has a view for the code.
    subscriptions_.push_back(signalBus.Subscribe<GetCollectionCardSignal>([this](const GetCollectionCardSignal& s) {
        if (s.Callback) s.Callback(GetCard(s.Code));
    }));
    // The lock is read at press, at release and at drag start, so a change during a gesture takes
    // effect at its next stage.
    subscriptions_.push_back(signalBus.Subscribe<LockCollectionActionsSignal>(
        [this](const LockCollectionActionsSignal& s) { lockActionsType = s.Type; }));
    subscriptions_.push_back(signalBus.Subscribe<LockCollectionGridSignal>([this](const LockCollectionGridSignal& s) {
        if (ContentViewUI* v = view.Get()) v->LockContentGrid(s.Status);
    }));
}

ContentController::~ContentController() { Dispose(); }

// Sorts once per index and then returns copies of the cached lists. The caches last until
// DisposeCardViews, so a newly gained card or arena level doesn't alter the order before that.
std::pair<std::vector<Cards::Card*>, std::vector<Cards::Card*>> ContentController::GetSortedCollection(int32_t idSort) {
    if (idSort < 0 || idSort > 4) return {};
    auto found = cachedFoundCollectionSorts.find(idSort);
    auto notFound = cachedNotFoundCollectionSorts.find(idSort);
    if (found == cachedFoundCollectionSorts.end() || notFound == cachedNotFoundCollectionSorts.end()) {
        auto sorted = SortCollection(cardsDirector.VisibleCards(), trophyRoadSystem.GetCurrentArenaLevel(), idSort);
        if (found == cachedFoundCollectionSorts.end())
            found = cachedFoundCollectionSorts.emplace(idSort, std::move(sorted.first)).first;
        if (notFound == cachedNotFoundCollectionSorts.end())
            notFound = cachedNotFoundCollectionSorts.emplace(idSort, std::move(sorted.second)).first;
    }
    return {found->second, notFound->second};
}

void ContentController::Show() {
    const auto [foundCount, allCount] = cardsDirector.GetFoundedAndAllCardsCount();
    // A different owned count means cards have changed sections, which a refresh in place can't
    // show. With 12 views built and 13 cards now owned, both sections are dropped and built again
    // from fresh sorts.
    if (!foundCardsContent.empty() && static_cast<int32_t>(foundCardsContent.size()) != foundCount) DisposeCardViews();
    FillSection(true);
    FillSection(false);
    UpdateSoftTips();
    if (ContentViewUI* v = view.Get()) {
        v->SetGridSpacing();
        v->SetAmountFoundCards(foundCount, allCount);
    }
}

// Stops the tips on every owned card but starts them on one at most, the first whose
// UpdateSoftTips returns true. The loop runs on after that so the cards behind it are stopped too.
void ContentController::UpdateSoftTips() {
    if (!softTipsFactory) return;
    bool shown = false;
    for (auto& ref : foundCardsContent) {
        CollectionCardUI* card = ref.Get();
        if (!card) continue;
        card->StopSoftTips();
        if (!shown) shown = card->UpdateSoftTips(*softTipsFactory);
    }
}

// Creates views only when the section is empty. A filled section is refreshed in place, keeping
// its views, their order and their pointer down listeners.
void ContentController::FillSection(bool found) {
    ContentViewUI* v = view.Get();
    auto& content = found ? foundCardsContent : notFoundCardsContent;
    auto& views = found ? foundCardsViews : notFoundCardsViews;
    const int32_t level = trophyRoadSystem.GetCurrentArenaLevel();
    if (!content.empty()) {
        for (auto& ref : content) {
            CollectionCardUI* card = ref.Get();
            if (!card) continue;
            card->UpdateSetup(level, 1);
            card->ShowAvailableQuest();
            UpdateCardsCountInDeck(*card);
        }
        return;
    }
    if (!v) return;
    Engine::RectTransform* block = found ? v->ContentFoundCards() : v->ContentNotFoundCards();
    if (!block) return;
    // The fitter is off while views are added. The loop below skips cards but never returns, so
    // the matching activation after it is always reached; keep it so when adding exits.
    if (found)
        v->DeactivateFoundFitter();
    else
        v->DeactivateNotFoundFitter();
    auto sorted = GetSortedCollection(targetSortingIndex);
    for (Cards::Card* card : found ? sorted.first : sorted.second) {
        CollectionCardUI* cardView = nullptr;
        // A card the factory can't supply gets no map entry, so GetCard returns null for it and
        // SortNext passes it by.
        if (!uiCardFactory.GetCollectionCard(*card, block, cardView) || !cardView) continue;
        views[card->Code()] = Engine::Ref<CollectionCardUI>(cardView);
        content.emplace_back(cardView);
        UpdateCardsCountInDeck(*cardView);
        // Pointer down is the one listener set when the view is built; the others are hooked as a
        // gesture or selection needs them.
        ListeningOf(cardView).down = cardView->OnPointerDown.Subscribe(
            [this](const PointerEventData&, CollectionCardUI* c) { StartCardTracking(c); });
    }
    if (found)
        v->ActivateFoundFitter();
    else
        v->ActivateNotFoundFitter();
    v->FixScroll();
    if (!found) v->SetSpacerStatus(!notFoundCardsContent.empty());
}

// Also empties the sort caches, which Show relies on: without that, a rebuild would reuse the
// lists made before the owned cards changed.
void ContentController::DisposeCardViews() {
    for (auto* content : {&foundCardsContent, &notFoundCardsContent}) {
        for (auto& ref : *content) {
            if (CollectionCardUI* card = ref.Get()) {
                listening_.erase(card);
                card->Dispose();
            }
        }
        content->clear();
    }
    foundCardsViews.clear();
    notFoundCardsViews.clear();
    cachedFoundCollectionSorts.clear();
    cachedNotFoundCollectionSorts.clear();
    listening_.clear();
}

// Can run more than once, as the destructor calls it again: the containers are then empty and the
// replace token is reset. The replace handler captures this controller, so it must come off the
// decks view before the controller goes.
void ContentController::Dispose() {
    DisposeCardViews();
    if (replaceToken_) {
        if (DecksListViewUI* dv = decksView.Get()) dv->OnReplaceCard.Unsubscribe(*replaceToken_);
        replaceToken_.reset();
    }
    subscriptions_.clear();
}

// An index of -1 means the stored preference, or 0 if none is stored. The choice is used when a
// section is next built; views already in the grid are reordered by SortNext.
void ContentController::SetSortingType(int32_t sortingIndex) {
    if (sortingIndex == -1) sortingIndex = prefs.GetInt(sortTypeKey, 0);
    targetSortingIndex = sortingIndex;
    prefs.SetInt(sortTypeKey, sortingIndex);
    if (ContentViewUI* v = view.Get()) v->SetSortButtonViewByIndex(sortingIndex);
}

// Reorders existing views without creating any. From A, B, C to the order C, A, B: moving C leaves
// A, B, C, moving A gives B, C, A, and moving B gives C, A, B.
void ContentController::SortNext(int32_t idSort) {
    prefs.SetInt(sortTypeKey, idSort);
    auto sorted = GetSortedCollection(idSort);
    for (auto [cards, views] : {std::pair{&sorted.first, &foundCardsViews}, std::pair{&sorted.second, &notFoundCardsViews}}) {
        // Moving each view to the back in sorted order leaves them in that order.
        for (Cards::Card* card : *cards) {
            auto it = views->find(card->Code());
            if (it == views->end() || !it->second) continue;
            SetAsLastSibling(it->second->transform());
        }
    }
}

// Searches owned cards first, then the others. The result is null for an unknown code or a view
// that no longer exists, so callers must check it.
CollectionCardUI* ContentController::GetCard(const std::string& code) const {
    if (auto it = foundCardsViews.find(code); it != foundCardsViews.end() && it->second) return it->second.Get();
    if (auto it = notFoundCardsViews.find(code); it != notFoundCardsViews.end()) return it->second.Get();
    return nullptr;
}

bool ContentController::IsAddCardToDeckSuccess(AddCardResultType type) {
    return type == AddCardResultType::SuccessAddCopy || type == AddCardResultType::SuccessFreeSlot ||
           type == AddCardResultType::SuccessReplace;
}

void ContentController::UpdateCardsCountInDeck(CollectionCardUI& card) {
    card.UpdateMaxCopyStatus(playerDecks.CurrentDeck().GetAmountCards(card.Code()));
}

// Looks among owned cards only; a code without a view there is ignored.
void ContentController::UpdateCardStatus(const std::string& code) {
    if (auto it = foundCardsViews.find(code); it != foundCardsViews.end())
        if (CollectionCardUI* card = it->second.Get()) UpdateCardsCountInDeck(*card);
}

void ContentController::UpdateContentCardsStatus() {
    for (auto& ref : foundCardsContent)
        if (CollectionCardUI* card = ref.Get()) UpdateCardsCountInDeck(*card);
}

// Gives every owned view the same status and flags the one whose code matches, so the selected
// card can be told from the rest.
void ContentController::Obscure(bool status, const std::string& code) {
    for (auto& ref : foundCardsContent)
        if (CollectionCardUI* card = ref.Get()) card->Obscure(status, card->Code() == code);
}

void ContentController::ObscureAllCards(bool status) {
    for (auto& ref : foundCardsContent)
        if (CollectionCardUI* card = ref.Get()) card->Obscure(status, false);
}

// Undoes what selecting set up on the card, but leaves selectedCard as it is; the caller must
// clear or replace it.
void ContentController::Deselect(CollectionCardUI& card) {
    card.OnCardScaleDown();
    Listening& l = ListeningOf(&card);
    card.OnCardButton.Unsubscribe(l.button);
    l.button = 0;
    card.ShowUseAndDetail(false);
    Obscure(false, std::string());
    OnObscureDeckCard.Invoke(false, card.Code());
}

void ContentController::SetUseAndDetailsCard(CollectionCardUI* newCard) {
    CollectionCardUI* selected = selectedCard.Get();
    // Selecting the selected card again clears it: tapping A selects it, a second tap deselects
    // it. Tapping B while A is selected takes the path below, which deselects A first. Null just
    // clears the selection.
    if (newCard && newCard == selected) {
        Deselect(*selected);
        selectedCard = {};
        OnDisableAllSlotsShake.Invoke();
        return;
    }
    if (selected) {
        Deselect(*selected);
        OnDisableAllSlotsShake.Invoke();
    }
    selectedCard = Engine::Ref<CollectionCardUI>(newCard);
    if (!newCard) return;
    newCard->OnCardScaleUp();
    newCard->ShowUseAndDetail(true);
    Obscure(true, newCard->Code());
    Decks::DeckSlot* slot = playerDecks.GetSlotFromCurrentDeck(newCard->Code());
    // The deck side is told only when the current deck holds the card.
    if (slot) OnObscureDeckCard.Invoke(true, newCard->Code());
    UpdateCardsCountInDeck(*newCard);
    Listening& l = ListeningOf(newCard);
    // Dropping the old token first keeps one button listener per card, so a click isn't handled
    // twice.
    newCard->OnCardButton.Unsubscribe(l.button);
    l.button = newCard->OnCardButton.Subscribe([this](CardAction a) { ProceedCardAction(a); });
    OnCollectionCardSelect.Invoke();
}

void ContentController::MarkViewed(CollectionCardUI& card) {
    if (Cards::Card* c = card.Card()) c->SetViewed();
    card.UpdateIsNew(false);
}

void ContentController::ProceedCardAction(CardAction action) {
    CollectionCardUI* selected = selectedCard.Get();
    switch (action) {
        case CardAction::OnClickUse: {
            if (!selected) return;
            selected->OnEnlargedCardChanged();
            const std::string code = selected->Code();
            // The card isn't in the deck yet, so the slots shake and the next OnReplaceCard point
            // goes to TryReplaceCard. lastSelectedCard remembers the card on its own because the
            // selection may change before then. The token check keeps repeated uses from
            // subscribing twice.
            if (!playerDecks.GetSlotFromCurrentDeck(code)) {
                OnEnableAllSlotsShake.Invoke();
                lastSelectedCard = Engine::Ref<CollectionCardUI>(selected);
                if (DecksListViewUI* dv = decksView.Get(); dv && !replaceToken_)
                    replaceToken_ = dv->OnReplaceCard.Subscribe([this](Mathf::Vector2 p) { TryReplaceCard(p); });
            }
            playerDecks.AddCardIntoCurrentDeck(code, 1, std::string());
            UpdateCardsCountInDeck(*selected);
            MarkViewed(*selected);
            return;
        }
        case CardAction::OnClickDetails:
        // Both buttons open the card info. The selection is cleared last, since the signal and the
        // viewed mark still need the selected card.
        case CardAction::OnClickUpgrade:
            if (!selected) return;
            signalBus.Fire(OpenCardInfoSignal{selected->Card()});
            if (Cards::Card* c = selected->Card()) c->SetViewed();
            SetUseAndDetailsCard(nullptr);
            return;
        default:
            return;
    }
}

// Finishes the replacement begun by the use button. It listens for one point only: the token is
// dropped before any check, so a point outside the deck also ends the wait.
void ContentController::TryReplaceCard(Mathf::Vector2 point) {
    DecksListViewUI* dv = decksView.Get();
    if (replaceToken_ && dv) dv->OnReplaceCard.Unsubscribe(*replaceToken_);
    replaceToken_.reset();
    CollectionCardUI* last = lastSelectedCard.Get();
    if (!last || !dv) return;
    const std::string code = last->Code();
    // The card may have entered the deck since the use button was pressed, through that same add
    // or a drag; nothing is left to replace then.
    if (playerDecks.GetSlotFromCurrentDeck(code)) return;
    if (!dv->PositionInDeckRect(point)) return;
    const int32_t amount = playerDecks.CurrentDeckBuilding().CardsDragAmount;
    DeckViewUI* deckView = nullptr;
    if (!dv->TryGetDeck(playerDecks.IdCurrentDeck(), deckView)) return;
    const auto slots = static_cast<int32_t>(playerDecks.CurrentDeck().Slots().size());
    for (int32_t i = 0; i < slots; ++i) {
        Engine::RectTransform* rect = nullptr;
        if (!deckView->TryGetSlotRect(i, rect) || !DecksListViewUI::PositionInSlotRect(point, *rect)) continue;
        // Copied before the add, which can change what the slot holds.
        const std::string replaced = playerDecks.CurrentDeck().Slots()[static_cast<size_t>(i)]->Code();
        playerDecks.AddCardIntoCurrentDeck(code, amount, replaced);
        UpdateCardStatus(code);
        if (CollectionCardUI* again = lastSelectedCard.Get()) MarkViewed(*again);
    }
}

void ContentController::StartCardTracking(CollectionCardUI* card) {
    ContentViewUI* v = view.Get();
    // A press on a moving grid shouldn't select a card on release. The state is read before the
    // view receives the press, which could change it.
    skipSelectCard = v && v->IsScrolling();
    if (v) v->OnScrollPointerDown();
    card->OnCardPressed();
    Listening& l = ListeningOf(card);
    // Under OnlyTap the drag start isn't hooked, so a press on a card can neither drag it nor
    // scroll the grid.
    if (lockActionsType != LockCollectionActionsType::OnlyTap) {
        card->OnBeginDrag.Unsubscribe(l.begin);
        l.begin = card->OnBeginDrag.Subscribe([this](const PointerEventData& e, CollectionCardUI* c) { OnBeginDrag(e, c); });
    }
    card->OnPointerUp.Unsubscribe(l.up);
    l.up = card->OnPointerUp.Subscribe([this](CollectionCardUI* c) { OnPointerUp(c); });
    audioController.PlayCollectionCardClick();
}

// Ends the press stage. Both the release and the drag start call it, so one press becomes a tap or
// a drag, not both.
void ContentController::StopGesture(CollectionCardUI& card) {
    Listening& l = ListeningOf(&card);
    card.OnPointerUp.Unsubscribe(l.up);
    card.OnBeginDrag.Unsubscribe(l.begin);
    l.up = l.begin = 0;
}

// A press on a moving grid, or under OnlyDragToDeck, just returns the card to normal. Otherwise a
// usable card is selected, and an unusable one opens its info and clears the selection.
void ContentController::OnPointerUp(CollectionCardUI* card) {
    if (skipSelectCard || lockActionsType == LockCollectionActionsType::OnlyDragToDeck) {
        card->OnNormalCardChanged();
    } else if (card->Card() && card->Card()->CanUse()) {
        SetUseAndDetailsCard(card);
        signalBus.Fire(CollectionCardSelectedSignal{card->Code()});
    } else {
        SetUseAndDetailsCard(nullptr);
        // Animations are stopped before the scale is reset, or a running one could overwrite it.
        card->KillAnimations();
        card->transform().SetLocalScale({1, 1, 1});
        signalBus.Fire(OpenCardInfoSignal{card->Card()});
    }
    StopGesture(*card);
    skipSelectCard = false;
}

void ContentController::OnBeginDrag(const PointerEventData& e, CollectionCardUI* card) {
    const bool owned = card->Card() && card->Card()->CanUse();
    // A mostly rightward move takes the card; other moves scroll the grid. On a usable card (10,
    // 3) drags and (3, 10) scrolls, but under OnlyDragToDeck both drag. An unusable card can't be
    // dragged in either case.
    const bool cardDrag =
        (IsRightwardDrag(e.delta) || lockActionsType == LockCollectionActionsType::OnlyDragToDeck) && owned;
    Listening& l = ListeningOf(card);
    const std::string code = card->Code();
    if (cardDrag) {
        // Must come before the obscuring and the slot shake below, because deselecting switches
        // both off. If the dragged card is itself selected, it stays so.
        if (CollectionCardUI* selected = selectedCard.Get(); selected && selected->Code() != code)
            SetUseAndDetailsCard(nullptr);
        dragController.StartDrag(code, card->transform().position());
        ObscureAllCards(true);
        OnCollectionCardBeginDrag.Invoke();
        if (CollectionCardUI* selected = selectedCard.Get())
            selected->OnEnlargedCardChanged();
        else
            card->OnNormalCardChanged();
        if (playerDecks.GetSlotFromCurrentDeck(code)) OnObscureDeckCard.Invoke(true, code);
        OnEnableAllSlotsShake.Invoke();
        OnHighlightArmyBg.Invoke(true);
        // The same two tokens serve card drags and scrolls, so old handlers are removed before new
        // ones are stored.
        card->OnDrag.Unsubscribe(l.drag);
        card->OnEndDrag.Unsubscribe(l.end);
        l.drag = card->OnDrag.Subscribe([this](const PointerEventData& ev, CollectionCardUI*) { OnDrag(ev); });
        l.end = card->OnEndDrag.Subscribe([this](const PointerEventData& ev, CollectionCardUI* c) { OnEndDrag(ev, c); });
        audioController.PlayCollectionCardDrag();
    } else {
        if (ContentViewUI* v = view.Get()) v->OnScrollBeginDrag(e);
        card->OnNormalCardChanged();
        card->OnDrag.Unsubscribe(l.drag);
        card->OnEndDrag.Unsubscribe(l.end);
        l.drag = card->OnDrag.Subscribe([this](const PointerEventData& ev, CollectionCardUI*) { OnScroll(ev); });
        l.end = card->OnEndDrag.Subscribe([this](const PointerEventData& ev, CollectionCardUI* c) { OnEndScroll(ev, c); });
    }
    StopGesture(*card);
}

void ContentController::OnDrag(const PointerEventData& e) {
    OnHighlightArmyBg.Invoke(true);
    dragController.Drag(e);
}

// Adds the card if it was dropped inside the deck area; the cleanup from ObscureAllCards on runs
// wherever it was dropped.
void ContentController::OnEndDrag(const PointerEventData& e, CollectionCardUI* card) {
    const std::string code = card->Code();
    DecksListViewUI* dv = decksView.Get();
    if (dv && dv->PositionInDeckRect(e.position)) {
        const int32_t amount = playerDecks.CurrentDeckBuilding().CardsDragAmount;
        std::string replaced;
        // With a free slot, any point in the deck area will do and nothing is replaced. In a full
        // deck the slot under the pointer gives up its card: a drop on the third slot stops the
        // loop at i = 2 and takes that slot's code.
        if (!playerDecks.GetFreeSlotFromCurrentDeck()) {
            DeckViewUI* deckView = nullptr;
            if (dv->TryGetDeck(playerDecks.IdCurrentDeck(), deckView)) {
                const auto slots = static_cast<int32_t>(playerDecks.CurrentDeck().Slots().size());
                for (int32_t i = 0; i < slots; ++i) {
                    Engine::RectTransform* rect = nullptr;
                    if (deckView->TryGetSlotRect(i, rect) && DecksListViewUI::PositionInSlotRect(e.position, *rect)) {
                        replaced = playerDecks.CurrentDeck().Slots()[static_cast<size_t>(i)]->Code();
                        break;
                    }
                }
            }
        }
        playerDecks.AddCardIntoCurrentDeck(code, amount, replaced);
        UpdateCardStatus(replaced.empty() ? code : replaced);
        MarkViewed(*card);
    }
    ObscureAllCards(false);
    // With a card still selected, the deck's obscuring belongs to that selection and is left
    // alone.
    if (!selectedCard.Get()) OnObscureDeckCard.Invoke(false, std::string());
    OnDisableAllSlotsShake.Invoke();
    OnHighlightArmyBg.Invoke(false);
    Listening& l = ListeningOf(card);
    card->OnDrag.Unsubscribe(l.drag);
    card->OnEndDrag.Unsubscribe(l.end);
    l.drag = l.end = 0;
    dragController.FinishDrag();
}

void ContentController::OnScroll(const PointerEventData& e) {
    if (ContentViewUI* v = view.Get()) v->OnScrollDrag(e);
}

// Scrolling from a card also clears the selection. The handlers are removed before the view gets
// the end of the drag.
void ContentController::OnEndScroll(const PointerEventData& e, CollectionCardUI* card) {
    SetUseAndDetailsCard(nullptr);
    OnCollectionCardSelect.Invoke();
    Listening& l = ListeningOf(card);
    card->OnDrag.Unsubscribe(l.drag);
    card->OnEndDrag.Unsubscribe(l.end);
    l.drag = l.end = 0;
    if (ContentViewUI* v = view.Get()) v->OnScrollEndDrag(e);
}

// Finds owned and unowned cards alike; an empty or unknown code does nothing. The lists passed on
// follow the order of creation and hold null where a view no longer exists.
void ContentController::HighlightCard(const std::string& code) {
    if (code.empty()) return;
    CollectionCardUI* card = GetCard(code);
    if (!card) return;
    if (ContentViewUI* v = view.Get()) {
        std::vector<CollectionCardUI*> found, notFound;
        for (auto& r : foundCardsContent) found.push_back(r.Get());
        for (auto& r : notFoundCardsContent) notFound.push_back(r.Get());
        v->ScrollCollectionToCard(code, found, notFound);
    }
    SetUseAndDetailsCard(card);
}

}  // namespace Halvrek::Client::Collection
