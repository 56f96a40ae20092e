#pragma once
// An item that can sit in a slot of a generic deck strip (client/collection/GenericDeck.h): its gesture
// and button events, raised to whoever handles the deck, and what a deck needs of it.
#include <cstdint>
#include <string>

#include "client/collection/EmojiAction.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIEvent.h"

namespace Halvrek::Client::Collection {

// An item that can sit in a deck slot; a concrete item derives through Engine::Cloneable<Item, DeckItemUI>.
// Its handlers are UI events: a clone of the item starts without any.
class DeckItemUI : public Engine::Component {
public:
    using PointerHandler = Halvrek::UI::UIEvent<const Halvrek::UI::PointerEventData&, DeckItemUI*>;
    PointerHandler OnPointerDownHandler, OnPointerUpHandler, OnBeginDragHandler, OnDragHandler, OnEndDragHandler;
    Halvrek::UI::UIEvent<EmojiAction, DeckItemUI*> OnDeckItemButtonHandler;
    // Raised by the item when it is disposed or destroyed.
    Halvrek::UI::UIEvent<DeckItemUI*> OnItemDestroy;

    [[nodiscard]] bool WantsUpdate() const override { return true; }

    virtual void OnPointerDown(const Halvrek::UI::PointerEventData& e) { OnPointerDownHandler.Invoke(e, this); }
    virtual void OnPointerUp(const Halvrek::UI::PointerEventData& e) { OnPointerUpHandler.Invoke(e, this); }
    virtual void OnBeginDrag(const Halvrek::UI::PointerEventData& e) { OnBeginDragHandler.Invoke(e, this); }
    virtual void OnDrag(const Halvrek::UI::PointerEventData& e) { OnDragHandler.Invoke(e, this); }
    virtual void OnEndDrag(const Halvrek::UI::PointerEventData& e) { OnEndDragHandler.Invoke(e, this); }

    // The item's animation state machine, or none.
    [[nodiscard]] virtual Engine::Animator* ShakeAnimation() const = 0;
    [[nodiscard]] virtual std::string Code() const = 0;
    virtual void SetCopies(int32_t copies) = 0;
    virtual void OnDeckItemPressed() = 0;
    virtual void Obscure(bool status, bool isCurrentItem) = 0;
    virtual void Dispose() = 0;
    virtual void OnDeckItemScaleUp() = 0;
    virtual void OnDeckItemScaleDown() = 0;
    virtual void OnEnlargedDeckItemChanged() = 0;
    virtual void OnNormalDeckItemChanged() = 0;

    void OnDeckItemButton(EmojiAction action) { OnDeckItemButtonHandler.Invoke(action, this); }
    void DisposeEvents() {
        OnPointerDownHandler.RemoveAllListeners();
        OnPointerUpHandler.RemoveAllListeners();
        OnBeginDragHandler.RemoveAllListeners();
        OnDragHandler.RemoveAllListeners();
        OnEndDragHandler.RemoveAllListeners();
        OnDeckItemButtonHandler.RemoveAllListeners();
    }
};

}  // namespace Halvrek::Client::Collection
