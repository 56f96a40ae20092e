#pragma once
// Runs the collection grid: the player's visible cards in a found and a not-found section, in one of
// five stable sorts, the selection of an owned card with its Use, Details and Upgrade buttons, cards
// put into the current deck by Use or by dragging onto the deck list, and the tutorial's locks. Every
// deck change goes through PlayerDecks; the grid only reads the model.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/ui/common/SoftTipViewUI.h"

#include "client/collection/CollectionPorts.h"
#include "client/collection/CollectionSignals.h"
#include "client/collection/ContentViewUI.h"
#include "client/collection/DecksListViewUI.h"
#include "client/collection/DragController.h"
#include "client/collection/SiblingOrder.h"
#include "client/services/CardsDirector.h"
#include "client/services/PlayerDecks.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client::Collection {

// The found and not-found cards of a sort (ids 0 level, 1 cost, 2 rarity, 3 type, 4 nation; others
// give two empty lists), each stable over the source order.
[[nodiscard]] std::pair<std::vector<Cards::Card*>, std::vector<Cards::Card*>> SortCollection(
    const std::vector<Cards::Card*>& visibleCards, int32_t arenaLevel, int32_t idSort);

// The gesture that starts with this movement drags the card (rightwards within 45 degrees).
[[nodiscard]] bool IsRightwardDrag(Mathf::Vector2 movement);

class ContentController {
public:
    static constexpr const char* sortTypeKey = "CollectionSortType";

    ContentController(ContentViewUI& view, DecksListViewUI& decksView, PlayerDecks& playerDecks,
                      IUICardFactory& uiCardFactory, DragController& dragController,
                      IArenaLevelSource& trophyRoadSystem, Cards::CardsDirector& cardsDirector,
                      Signals::SignalHub& signalBus, ICollectionAudio& audioController, IIntPreferences& prefs);
    ContentController(const ContentController&) = delete;
    ContentController& operator=(const ContentController&) = delete;
    ~ContentController();

    SharedLogic::Event<> OnCollectionCardSelect;
    SharedLogic::Event<> OnEnableAllSlotsShake;
    SharedLogic::Event<> OnDisableAllSlotsShake;
    SharedLogic::Event<> OnCollectionCardBeginDrag;
    SharedLogic::Event<bool> OnHighlightArmyBg;
    SharedLogic::Event<bool, std::string> OnObscureDeckCard;

    void Initialize() {}
    // The factory of the tiles' soft tips (none: the tiles show none).
    void SetSoftTips(UI::Common::ISoftTipsFactory* factory) { softTipsFactory = factory; }
    // At most one tile of the found cards shows a tip: the first, in list order, whose tips start.
    void UpdateSoftTips();
    void Show();
    void Dispose();
    void SetSortingType(int32_t sortingIndex);
    void SortNext(int32_t idSort);
    void SetUseAndDetailsCard(CollectionCardUI* card);
    void OnClickBG() { SetUseAndDetailsCard(nullptr); }
    void HighlightCard(const std::string& code);
    void UpdateCardStatus(const std::string& code);
    void UpdateContentCardsStatus();
    [[nodiscard]] CollectionCardUI* GetCard(const std::string& code) const;
    [[nodiscard]] static bool IsAddCardToDeckSuccess(AddCardResultType type);
    [[nodiscard]] const Decks::DeckBuildingSettings& CurrentDeckBuilding() const { return playerDecks.CurrentDeckBuilding(); }

    [[nodiscard]] CollectionCardUI* SelectedCard() const { return selectedCard.Get(); }
    [[nodiscard]] const std::vector<Engine::Ref<CollectionCardUI>>& FoundCardsContent() const { return foundCardsContent; }
    [[nodiscard]] const std::vector<Engine::Ref<CollectionCardUI>>& NotFoundCardsContent() const { return notFoundCardsContent; }
    [[nodiscard]] int32_t TargetSortingIndex() const { return targetSortingIndex; }
    [[nodiscard]] LockCollectionActionsType LockActions() const { return lockActionsType; }
    // The sorted lists as the controller keeps them (computed once per sort until the views go).
    std::pair<std::vector<Cards::Card*>, std::vector<Cards::Card*>> GetSortedCollection(int32_t idSort);

private:
    struct Listening {
        SharedLogic::Event<CollectionCardUI*>::Token up = 0;
        SharedLogic::Event<const PointerEventData&, CollectionCardUI*>::Token begin = 0, drag = 0, end = 0, down = 0;
        SharedLogic::Event<CardAction>::Token button = 0;
    };
    void FillSection(bool found);
    void DisposeCardViews();
    void UpdateCardsCountInDeck(CollectionCardUI& card);
    void Obscure(bool status, const std::string& code);
    void ObscureAllCards(bool status);
    void Deselect(CollectionCardUI& card);
    void ProceedCardAction(CardAction action);
    void TryReplaceCard(Mathf::Vector2 point);
    void MarkViewed(CollectionCardUI& card);

    void StartCardTracking(CollectionCardUI* card);
    void OnPointerUp(CollectionCardUI* card);
    void OnBeginDrag(const PointerEventData& e, CollectionCardUI* card);
    void OnDrag(const PointerEventData& e);
    void OnEndDrag(const PointerEventData& e, CollectionCardUI* card);
    void OnScroll(const PointerEventData& e);
    void OnEndScroll(const PointerEventData& e, CollectionCardUI* card);
    void StopGesture(CollectionCardUI& card);
    Listening& ListeningOf(CollectionCardUI* card) { return listening_[card]; }

    Engine::Ref<ContentViewUI> view;
    Engine::Ref<DecksListViewUI> decksView;
    PlayerDecks& playerDecks;
    IUICardFactory& uiCardFactory;
    DragController& dragController;
    IArenaLevelSource& trophyRoadSystem;
    Cards::CardsDirector& cardsDirector;
    Signals::SignalHub& signalBus;
    ICollectionAudio& audioController;
    IIntPreferences& prefs;
    UI::Common::ISoftTipsFactory* softTipsFactory = nullptr;

    std::vector<Engine::Ref<CollectionCardUI>> foundCardsContent, notFoundCardsContent;
    std::map<std::string, Engine::Ref<CollectionCardUI>> foundCardsViews, notFoundCardsViews;
    std::map<int32_t, std::vector<Cards::Card*>> cachedFoundCollectionSorts, cachedNotFoundCollectionSorts;
    bool skipSelectCard = false;
    int32_t targetSortingIndex = 0;
    LockCollectionActionsType lockActionsType = LockCollectionActionsType::Empty;
    Engine::Ref<CollectionCardUI> selectedCard;
    Engine::Ref<CollectionCardUI> lastSelectedCard;
    std::optional<SharedLogic::Event<Mathf::Vector2>::Token> replaceToken_;
    std::map<CollectionCardUI*, Listening> listening_;
    std::vector<Signals::SignalSubscription> subscriptions_;
};

}  // namespace Halvrek::Client::Collection
