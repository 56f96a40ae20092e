#pragma once
// The UI event system's pointer on a collection tile or a deck card, passed on as the card's gestures. Each
// sits beside its card in the card's template and takes drags, so that the screen's controllers decide
// whether a drag moves the card to the deck or scrolls the grid.
#include "platform/engine/GameObject.h"
#include "platform/ui/PointerEventData.h"

namespace Halvrek::Client::Collection {

class CollectionCardUI;
class DeckCardUI;

class CollectionCardPointerUI final : public Engine::Cloneable<CollectionCardPointerUI>, public Halvrek::UI::IPointerHandler {
public:
    void OnPointerDown(const Halvrek::UI::PointerEventData& e) override;
    void OnPointerUp(const Halvrek::UI::PointerEventData& e) override;
    [[nodiscard]] bool WantsDrag() const override { return true; }
    void OnBeginDrag(const Halvrek::UI::PointerEventData& e) override;
    void OnDrag(const Halvrek::UI::PointerEventData& e) override;
    void OnEndDrag(const Halvrek::UI::PointerEventData& e) override;

private:
    [[nodiscard]] CollectionCardUI* Card() const;
};

class DeckCardPointerUI final : public Engine::Cloneable<DeckCardPointerUI>, public Halvrek::UI::IPointerHandler {
public:
    void OnPointerDown(const Halvrek::UI::PointerEventData& e) override;
    void OnPointerUp(const Halvrek::UI::PointerEventData& e) override;
    [[nodiscard]] bool WantsDrag() const override { return true; }
    void OnBeginDrag(const Halvrek::UI::PointerEventData& e) override;
    void OnDrag(const Halvrek::UI::PointerEventData& e) override;
    void OnEndDrag(const Halvrek::UI::PointerEventData& e) override;

private:
    [[nodiscard]] DeckCardUI* Card() const;
};

}  // namespace Halvrek::Client::Collection
