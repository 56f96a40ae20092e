/*
 * The controller joins the strip's view, the deck data, the drag handling and the signal hub
 * through subscriptions whose tokens it keeps as members. Initialize and Dispose bracket its
 * working life, and the destructor ends in Dispose. The running fill lives in show_, which is what
 * IsFilling looks at. Pointer events of the held cards and change events of the decks have private
 * handlers here, while the selected card, the action lock and the previous cost can be read from
 * outside.
 */
#pragma once
// Drives the deck strip of the collection screen: fills the decks of the current battle mode (one slot
// a frame), switches decks, selects, drags out and removes deck cards, keeps the cost thermometer and
// the header's buttons in step. It never changes a deck itself: every change goes through PlayerDecks,
// whose change events come back here.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/collection/CollectionPorts.h"
#include "client/collection/CollectionSignals.h"
#include "client/collection/DecksListViewUI.h"
#include "client/collection/DragController.h"
#include "client/services/PlayerDecks.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::Collection {

class DecksController {
public:
    // Apart from the view, which goes into a Ref, these arguments end up in plain reference
    // members. They have to outlive the controller, up to and including the Dispose call in its
    // destructor.
    DecksController(DecksListViewUI& view, IUICardFactory& cardFactory, PlayerDecks& playerDecks,
                    DragController& dragController, Signals::SignalHub& signalBus, ICollectionAudio& uiAudio,
                    IDeckHeaderUI& deckHeader);
    // A copy would carry the same subscription tokens, and its destructor would run Dispose on
    // them a second time.
    DecksController(const DecksController&) = delete;
    DecksController& operator=(const DecksController&) = delete;
    // This call also comes after an explicit Dispose, or when Initialize never ran, so Dispose has
    // to cope with both.
    ~DecksController() { Dispose(); }

    SharedLogic::Event<> OnDeckCardSelect;
    SharedLogic::Event<> OnDeckCardBeginDrag;
    SharedLogic::Event<std::string> OnDeckCardChanged;
    SharedLogic::Event<> OnDeckChanged;

    void Initialize();
    void Dispose();
    // Brings the strip up to date; a fill still running from an earlier show is cancelled.
    void Show();
    // False before the first show as well as after a finished one: the handle must hold a task and
    // that task must still be running.
    [[nodiscard]] bool IsFilling() const { return show_.Valid() && !show_.IsCompleted(); }

    void UpdateActiveDeck(int32_t index);
    void SetUseAndDetailsCard(DeckCardUI* newCard);
    // A click beside the cards passes null for "no card", so SetUseAndDetailsCard has to accept
    // null.
    void OnClickBG() { SetUseAndDetailsCard(nullptr); }
    void ProceedCardAction(CardAction action);
    void Obscure(bool status, const std::string& code);
    void EnableAllSlotsShake();
    void DisableAllSlotsShake();
    void EnableSlotShake(int32_t slot);
    void DisableSlotShake(int32_t slot);
    void HighlightArmyBg(bool highlighted);
    // Only stores the code; this call by itself changes nothing on the strip.
    void SetHighlightedCardCode(std::string code) { highlightedCardCode = std::move(code); }
    [[nodiscard]] const Decks::DeckBuildingSettings& CurrentDeckBuilding() const { return decks_.CurrentDeckBuilding(); }

    // Null when no card is selected, so callers must check it.
    [[nodiscard]] DeckCardUI* SelectedCard() const { return selectedCard.Get(); }
    // The live views held in slots.
    [[nodiscard]] std::vector<DeckCardUI*> CardsDeck() const;
    [[nodiscard]] LockDeckActionsType LockActions() const { return lockActionsType; }
    [[nodiscard]] int32_t PreviousCost() const { return previousCost; }

private:
    Tasks::Task<void> RunShow();
    Tasks::Task<void> FillDecks();
    void HighlightCard();
    void HeaderRule(const Decks::Deck& deck);
    void UpdateArmyCost();
    void UpdateCardsCountInDeck(DeckCardUI& card);
    void UpdateCardInSlot(int32_t deckIndex, const Decks::DeckSlot& slot);
    void CleanSlot(int32_t deckIndex, int32_t slot);
    void Hold(DeckCardUI& card);
    void Release(DeckCardUI& card);
    void Deselect(DeckCardUI& card);

    void SlotCopiesChanged(const Decks::DeckSlot& slot);
    void SlotCardChanged(const Decks::DeckSlot& slot);
    void DeckChanged(const Decks::Deck& deck);

    void OnCardPointerDown(DeckCardUI* card);
    void OnCardPointerUp(DeckCardUI* card);
    void OnCardBeginDrag(const PointerEventData& e, DeckCardUI* card);
    void OnCardDrag(const PointerEventData& e);
    void OnCardEndDrag(const PointerEventData& e, DeckCardUI* card);

    // One record per held card view. It keeps the token of each of the five pointer subscriptions,
    // since without them the handlers could not be taken off that view again.
    struct Held {
        Engine::Ref<DeckCardUI> view;
        std::string code;
        SharedLogic::Event<DeckCardUI*>::Token down = 0, up = 0;
        SharedLogic::Event<const PointerEventData&, DeckCardUI*>::Token begin = 0, drag = 0, end = 0;
    };
    Held* Find(DeckCardUI* card);

    Engine::Ref<DecksListViewUI> view_;
    Tasks::FrameLoop& loop_;
    IUICardFactory& cardFactory_;
    PlayerDecks& decks_;
    DragController& drag_;
    Signals::SignalHub& hub_;
    ICollectionAudio& audio_;
    IDeckHeaderUI& header_;

    std::vector<Held> cardsDeck;
    LockDeckActionsType lockActionsType = LockDeckActionsType::Empty;
    // The cost the thermometer starts from. The view compares it with the new cost to tell a rise
    // from a fall, so it must be the last cost shown.
    int32_t previousCost = 0;
    std::optional<BattleMode> currentBattleMode;
    Engine::Ref<DeckCardUI> selectedCard;
    SharedLogic::Event<CardAction>::Token selectedActionToken_ = 0;
    std::string highlightedCardCode;
    Tasks::Task<void> show_;
    bool initialized_ = false;
    std::vector<Signals::SignalSubscription> subscriptions_;
    std::optional<SharedLogic::Event<int32_t>::Token> tabToken_;
    // These events hand over pointers, while DeckChanged and the slot handlers take references, so
    // a null has to be caught before the handler is called.
    std::optional<SharedLogic::Event<const Decks::Deck*>::Token> deckToken_;
    std::optional<SharedLogic::Event<const Decks::DeckSlot*>::Token> cardToken_, copiesToken_;
};

}  // namespace Halvrek::Client::Collection
