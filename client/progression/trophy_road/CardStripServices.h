#pragma once
// What the trophy road's card strip and reward cells use of the UI kit's small card, the collection's
// card view, the lobby's notification popup and the card details: the narrowest forms, implemented by
// their owners.
#include <cstdint>
#include <string>

#include "client/shell/util/CardSignals.h"
#include "client/progression/trophy_road/HandlerList.h"
#include "client/progression/trophy_road/TrophyRoadUIServices.h"
#include "client/services/Card.h"
#include "client/services/CardsDirector.h"
#include "platform/engine/GameObject.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Progression {

struct PointerEventData {
    Mathf::Vector2 position;
};

// The small card icon: the engine's pointer callbacks raise its events.
class SmallCardUI : public Engine::Component {
public:
    virtual void CustomInject(Cards::CardsDirector& cardsDirector, IUIDataProvider& uiDataProvider) = 0;
    virtual void Setup(const Cards::CardPrototype& prototype) = 0;
    // Grey when the card can't be used.
    virtual void SetAvailability() = 0;
    virtual void Dispose() = 0;
    [[nodiscard]] virtual std::string СardCode() const = 0;

    HandlerList<const PointerEventData&, SmallCardUI&> OnPointerDownEvent, OnBeginDragEvent, OnDragEvent, OnEndDragEvent;
    HandlerList<SmallCardUI&> OnPointerUpEvent;

    void OnPointerDown(const PointerEventData& e) { OnPointerDownEvent.Invoke(e, *this); }
    void OnPointerUp() { OnPointerUpEvent.Invoke(*this); }
    void OnBeginDrag(const PointerEventData& e) { OnBeginDragEvent.Invoke(e, *this); }
    void OnDrag(const PointerEventData& e) { OnDragEvent.Invoke(e, *this); }
    void OnEndDrag(const PointerEventData& e) { OnEndDragEvent.Invoke(e, *this); }
};

// The collection's card view inside a card reward cell.
class CollectionCardUI : public Engine::Component {
public:
    virtual void Setup(const Cards::Card& card, int32_t currentProgressLevel, int32_t cardsBGCount) = 0;
};

// The lobby's short reward notification.
class INotificationPopUpUI {
public:
    virtual ~INotificationPopUpUI() = default;
    virtual void ShowCards(const Cards::CardPrototype& card, float amount) = 0;
    virtual void ShowGold(float amount) = 0;
};

using Client::OpenCardInfoSignal;

}  // namespace Halvrek::Client::Progression
