#pragma once
// The strip of card icons in a trophy road cell: the cards an arena makes available. A tap on a card
// opens its details (OpenCardInfoSignal, which must be declared); a gesture that starts dragging is
// handed to the trophy road's scroll area through the four scroll events and opens nothing.
#include <string>
#include <vector>

#include "client/progression/trophy_road/CardStripServices.h"
#include "client/progression/trophy_road/TrophyRoadWidgets.h"
#include "platform/engine/RectTransform.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client::Progression {

class TrophyRoadAvailableCardsUI final : public Engine::Behaviour<TrophyRoadAvailableCardsUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    TrophyRoadAvailableCardsUI() = default;
    TrophyRoadAvailableCardsUI(const TrophyRoadAvailableCardsUI& other);

    // Authored.
    Engine::RectTransform* _root = nullptr;
    UILayoutElement* _rootLayoutElement = nullptr;
    std::vector<SmallCardUI*> _smallCards;
    std::vector<Engine::Transform*> _rowsTransform;

    HandlerList<const PointerEventData&> OnScrollBeginDrag, OnScrollDrag, OnScrollEndDrag, OnScrollPointerDown;

    void CustomInject(Signals::SignalHub& signalBus, Cards::CardsDirector& cardsDirector, IUIDataProvider& uiDataProvider);
    // Every slot gets scale 1 and its pointer-down routed to the strip.
    void Start() override;
    void SetupAvailableCards(const std::vector<std::string>& availableCardsCode);
    void DeInit(bool clearScrollEvents);
    [[nodiscard]] Engine::Vector2 GetSize() const;

    // Watches that a gesture on a card has open (pointer-up, begin-drag, drag, end-drag).
    [[nodiscard]] int OpenWatches() const;

private:
    struct Watches {
        int up = 0, begin = 0, drag = 0, end = 0;
    };
    void OnCardPointerDown(const PointerEventData& e, SmallCardUI& card);
    void OnCardPointerUp(SmallCardUI& card);
    void OnCardBeginDrag(const PointerEventData& e, SmallCardUI& card);
    void OnCardEndDrag(const PointerEventData& e, SmallCardUI& card);

    Signals::SignalHub* signalBus = nullptr;
    Cards::CardsDirector* cardsDirector = nullptr;
    IUIDataProvider* uiDataProvider = nullptr;
    std::vector<SmallCardUI*> cards;
    std::vector<std::pair<SmallCardUI*, Watches>> watches_;
    bool started_ = false;
};

}  // namespace Halvrek::Client::Progression
