/*
 * Turns the gestures and button presses on one deck item into events that pass the item along, so
 * a single handler can serve many items. The subclass supplies the visible reactions, such as
 * scaling and obscuring, through the pure virtual methods.
 */
#pragma once
// The base of items that sit in a deck slot (emoji views here): their gesture and button events, raised
// to whoever handles the deck, and what a deck needs of them.
#include <string>

#include "client/social/emoji/Emoji.h"
#include "client/ui/ViewLink.h"
#include "platform/engine/Animation.h"
#include "platform/ui/PointerEventData.h"

namespace Halvrek::Client::Social {

// An interface with ready-made events. It is no engine component itself; a view inherits it beside
// its behaviour.
class DeckItemUI {
public:
    using PointerEvent = UI::ViewEvent<const Halvrek::UI::PointerEventData&, DeckItemUI*>;
    virtual ~DeckItemUI() = default;

    UI::ViewEvent<EmojiAction, DeckItemUI*> OnDeckItemButtonHandler;
    PointerEvent OnPointerUpHandler, OnPointerDownHandler, OnBeginDragHandler, OnDragHandler, OnEndDragHandler;

    // An override of a pointer method has to call this base version, otherwise the deck's handler
    // hears nothing of the gesture.
    virtual void OnPointerDown(const Halvrek::UI::PointerEventData& e) { OnPointerDownHandler.Invoke(e, this); }
    virtual void OnPointerUp(const Halvrek::UI::PointerEventData& e) { OnPointerUpHandler.Invoke(e, this); }
    virtual void OnBeginDrag(const Halvrek::UI::PointerEventData& e) { OnBeginDragHandler.Invoke(e, this); }
    virtual void OnDrag(const Halvrek::UI::PointerEventData& e) { OnDragHandler.Invoke(e, this); }
    virtual void OnEndDrag(const Halvrek::UI::PointerEventData& e) { OnEndDragHandler.Invoke(e, this); }
    void OnDeckItemButton(EmojiAction action) { OnDeckItemButtonHandler.Invoke(action, this); }
    // Leaves OnItemDestroy alone, because a subclass raises that event itself; EmojiBaseUI clears
    // it separately in its Dispose.
    void DisposeEvents() {
        OnDeckItemButtonHandler.RemoveAllListeners();
        OnPointerUpHandler.RemoveAllListeners();
        OnPointerDownHandler.RemoveAllListeners();
        OnBeginDragHandler.RemoveAllListeners();
        OnDragHandler.RemoveAllListeners();
        OnEndDragHandler.RemoveAllListeners();
    }

    [[nodiscard]] virtual Engine::Animator* ShakeAnimation() const = 0;
    [[nodiscard]] virtual std::string Code() const = 0;
    virtual void SetCopies(int32_t count) = 0;
    virtual void OnDeckItemPressed() = 0;
    virtual void Obscure(bool status, bool isCurrentItem) = 0;
    virtual void Dispose() = 0;
    virtual void OnDeckItemScaleUp() = 0;
    virtual void OnDeckItemScaleDown() = 0;
    virtual void OnEnlargedDeckItemChanged() = 0;
    virtual void OnNormalDeckItemChanged() = 0;
    // Tells holders of the item's pointer to let go of it before the item is pooled or destroyed.
    UI::ViewEvent<DeckItemUI*> OnItemDestroy;
};

}  // namespace Halvrek::Client::Social
