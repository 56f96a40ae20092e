/*
 * Each pointer event looks up the card component on its own game object afresh and calls the
 * matching handler, so no card pointer is stored that a clone would have to remap. On an object
 * without that card the event is dropped silently. Drags, and presses on a collection tile, reach
 * the card as the collection's own event type, built by Gesture; releases and deck card presses
 * pass no position.
 */
#include "client/collection/CardPointers.h"

#include "client/collection/CollectionCardUI.h"
#include "client/collection/DeckCardUI.h"

namespace Halvrek::Client::Collection {

namespace {
// Copies just position and delta, component by component, as the two PointerEventData types
// differ. A handler that comes to need another value of the UI event gets it by extending this
// conversion.
PointerEventData Gesture(const Halvrek::UI::PointerEventData& e) { return {{e.position.x, e.position.y}, {e.delta.x, e.delta.y}}; }
}  // namespace

CollectionCardUI* CollectionCardPointerUI::Card() const { return gameObject().GetComponent<CollectionCardUI>(); }

void CollectionCardPointerUI::OnPointerDown(const Halvrek::UI::PointerEventData& e) {
    if (auto* card = Card()) card->OnPointerDownHandler(Gesture(e));
}
void CollectionCardPointerUI::OnPointerUp(const Halvrek::UI::PointerEventData&) {
    if (auto* card = Card()) card->OnPointerUpHandler();
}
void CollectionCardPointerUI::OnBeginDrag(const Halvrek::UI::PointerEventData& e) {
    if (auto* card = Card()) card->OnBeginDragHandler(Gesture(e));
}
void CollectionCardPointerUI::OnDrag(const Halvrek::UI::PointerEventData& e) {
    if (auto* card = Card()) card->OnDragHandler(Gesture(e));
}
void CollectionCardPointerUI::OnEndDrag(const Halvrek::UI::PointerEventData& e) {
    if (auto* card = Card()) card->OnEndDragHandler(Gesture(e));
}

DeckCardUI* DeckCardPointerUI::Card() const { return gameObject().GetComponent<DeckCardUI>(); }

void DeckCardPointerUI::OnPointerDown(const Halvrek::UI::PointerEventData&) {
    if (auto* card = Card()) card->OnPointerDownHandler();
}
void DeckCardPointerUI::OnPointerUp(const Halvrek::UI::PointerEventData&) {
    if (auto* card = Card()) card->OnPointerUpHandler();
}
void DeckCardPointerUI::OnBeginDrag(const Halvrek::UI::PointerEventData& e) {
    if (auto* card = Card()) card->OnBeginDragHandler(Gesture(e));
}
void DeckCardPointerUI::OnDrag(const Halvrek::UI::PointerEventData& e) {
    if (auto* card = Card()) card->OnDragHandler(Gesture(e));
}
void DeckCardPointerUI::OnEndDrag(const Halvrek::UI::PointerEventData& e) {
    if (auto* card = Card()) card->OnEndDragHandler(Gesture(e));
}

}  // namespace Halvrek::Client::Collection
