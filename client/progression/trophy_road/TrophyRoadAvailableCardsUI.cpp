/*
 * Shows a list of cards in a fixed set of slots and tells a tap on a card from a scroll that
 * begins on it. Start listens for pointer-down on each slot, and a press then opens short-lived
 * watches for release and drag start. Whichever comes first closes both: a release asks for the
 * card info popup through the signal bus, while a drag is passed on through the OnScroll events.
 * The watches_ entries keep the subscription ids, with 0 meaning none.
 */
#include "client/progression/trophy_road/TrophyRoadAvailableCardsUI.h"
#include "platform/engine/CloneMap.h"

#include <algorithm>

namespace Halvrek::Client::Progression {

// Subscriptions, watches and the started flag are not taken over, so the copy makes its own in its
// own Start, with handlers that capture the copy and not the source.
TrophyRoadAvailableCardsUI::TrophyRoadAvailableCardsUI(const TrophyRoadAvailableCardsUI& other)
    : Behaviour(other),
      _root(other._root),
      _rootLayoutElement(other._rootLayoutElement),
      _smallCards(other._smallCards),
      _rowsTransform(other._rowsTransform),
      signalBus(other.signalBus),
      cardsDirector(other.cardsDirector),
      uiDataProvider(other.uiDataProvider) {}

void TrophyRoadAvailableCardsUI::CustomInject(Signals::SignalHub& bus, Cards::CardsDirector& director,
                                              IUIDataProvider& provider) {
    signalBus = &bus;
    cardsDirector = &director;
    uiDataProvider = &provider;
}

void TrophyRoadAvailableCardsUI::Start() {
    // A second call would subscribe to pointer-down again and add a second watch entry for each
    // card.
    if (started_) return;
    started_ = true;
    for (auto* card : _smallCards) {
        if (!card) continue;
        card->transform().SetLocalScale({1, 1, 1});
        card->OnPointerDownEvent.Subscribe([this](const PointerEventData& e, SmallCardUI& c) { OnCardPointerDown(e, c); });
        watches_.emplace_back(card, Watches{});
    }
}

void TrophyRoadAvailableCardsUI::SetupAvailableCards(const std::vector<std::string>& codes) {
    // The shorter list sets the limit. With 8 slots and 5 codes, slots 0 to 4 are filled and 5 to
    // 7 hidden; with more codes than slots, the extra codes are not shown.
    const size_t count = std::min(_smallCards.size(), codes.size());
    for (size_t i = 0; i < count; ++i) {
        SmallCardUI* slot = _smallCards[i];
        const Cards::Card* prototype = cardsDirector ? cardsDirector->GetCard(codes[i]) : nullptr;
        if (!slot || !prototype) continue;
        slot->gameObject().SetActive(true);
        // The director is not null here, since a null one yields no prototype, and CustomInject
        // sets the provider along with it.
        slot->CustomInject(*cardsDirector, *uiDataProvider);
        slot->Setup(*prototype);
        slot->SetAvailability();
    }
    for (size_t i = count; i < _smallCards.size(); ++i)
        if (_smallCards[i]) _smallCards[i]->gameObject().SetActive(false);
    for (size_t i = 0; i < _rowsTransform.size(); ++i)
        if (_rowsTransform[i]) _rowsTransform[i]->gameObject().SetActive(i < count);
}

void TrophyRoadAvailableCardsUI::DeInit(bool clearScrollEvents) {
    // The listeners of the scroll events go only on request, so a caller can release the cards and
    // keep its scroll wiring.
    if (clearScrollEvents) {
        OnScrollBeginDrag.Clear();
        OnScrollDrag.Clear();
        OnScrollEndDrag.Clear();
        OnScrollPointerDown.Clear();
    }
    for (auto* card : cards) card->Dispose();
    cards.clear();
}

Engine::Vector2 TrophyRoadAvailableCardsUI::GetSize() const {
    return {_rootLayoutElement ? _rootLayoutElement->minWidth : 0, _root ? _root->sizeDelta.y : 0};
}

// Counts live subscriptions over all slots. One pressed card gives 2 (release and drag start), a
// card being dragged also gives 2 (drag and drag end), and after the release it is 0.
int TrophyRoadAvailableCardsUI::OpenWatches() const {
    int n = 0;
    for (const auto& [card, w] : watches_) n += (w.up != 0) + (w.begin != 0) + (w.drag != 0) + (w.end != 0);
    return n;
}

namespace {
template <class Event>
void Drop(Event& event, int& id) {
    // Zeroing the id makes a repeated call harmless, as the second one finds nothing to remove.
    if (id) event.Unsubscribe(id);
    id = 0;
}
}  // namespace

// Old watches are dropped before new ones are made, so a press whose release never arrived does
// not leave a handler behind that would fire twice.
void TrophyRoadAvailableCardsUI::OnCardPointerDown(const PointerEventData& e, SmallCardUI& card) {
    OnScrollPointerDown.Invoke(e);
    for (auto& [c, w] : watches_) {
        if (c != &card) continue;
        Drop(card.OnPointerUpEvent, w.up);
        Drop(card.OnBeginDragEvent, w.begin);
        w.up = card.OnPointerUpEvent.Subscribe([this](SmallCardUI& c2) { OnCardPointerUp(c2); });
        w.begin = card.OnBeginDragEvent.Subscribe([this](const PointerEventData& d, SmallCardUI& c2) { OnCardBeginDrag(d, c2); });
    }
}

void TrophyRoadAvailableCardsUI::OnCardPointerUp(SmallCardUI& card) {
    for (auto& [c, w] : watches_) {
        if (c != &card) continue;
        Drop(card.OnPointerUpEvent, w.up);
        Drop(card.OnBeginDragEvent, w.begin);
    }
    // Reached only if no drag began, because a drag start removes the release watch. Without a
    // director or bus, or with an unknown card code, the tap opens nothing.
    if (!cardsDirector || !signalBus) return;
    if (Cards::Card* found = cardsDirector->GetCard(card.СardCode())) signalBus->Fire(OpenCardInfoSignal{found});
}

void TrophyRoadAvailableCardsUI::OnCardBeginDrag(const PointerEventData& e, SmallCardUI& card) {
    OnScrollBeginDrag.Invoke(e);
    for (auto& [c, w] : watches_) {
        if (c != &card) continue;
        // Removing the release watch is what keeps the end of a scroll from opening the card info.
        Drop(card.OnPointerUpEvent, w.up);
        Drop(card.OnBeginDragEvent, w.begin);
        Drop(card.OnDragEvent, w.drag);
        Drop(card.OnEndDragEvent, w.end);
        w.drag = card.OnDragEvent.Subscribe([this](const PointerEventData& d, SmallCardUI&) { OnScrollDrag.Invoke(d); });
        w.end = card.OnEndDragEvent.Subscribe([this](const PointerEventData& d, SmallCardUI& c2) { OnCardEndDrag(d, c2); });
    }
}

void TrophyRoadAvailableCardsUI::OnCardEndDrag(const PointerEventData& e, SmallCardUI& card) {
    for (auto& [c, w] : watches_) {
        if (c != &card) continue;
        Drop(card.OnDragEvent, w.drag);
        Drop(card.OnEndDragEvent, w.end);
    }
    // Sent after the watches are closed, so listeners run when this card's drag is already over.
    OnScrollEndDrag.Invoke(e);
}

void TrophyRoadAvailableCardsUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_root, _rootLayoutElement, _smallCards, _rowsTransform, cards);
}

}  // namespace Halvrek::Client::Progression
