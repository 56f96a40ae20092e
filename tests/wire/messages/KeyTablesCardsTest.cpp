#include "tests/wire/messages/KeyTables.h"
#include "wire/messages/playerdata/CardState.h"
#include "wire/messages/playerdata/CollectionState.h"
#include "wire/messages/playerdata/Deck.h"
#include "wire/messages/playerdata/DeckSlot.h"
#include "wire/messages/playerdata/DecksSetup.h"
#include "wire/messages/playerdata/DecksState.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

template <>
struct Spec<CardState> {
    static std::vector<std::string> Keys() { return {"code", "grade", "copies", "isNew"}; }
    static CardState Sample() { return CardState{std::string("knight"), 3, 200, true}; }
};
template <>
struct Spec<CollectionState> {
    static std::vector<std::string> Keys() { return {"openedCards"}; }
    static CollectionState Sample() { return CollectionState{ListOf({Spec<CardState>::Sample()})}; }
};
template <>
struct Spec<CardsData::DeckSlot> {
    static std::vector<std::string> Keys() { return {"code", "amount"}; }
    static CardsData::DeckSlot Sample() { return CardsData::DeckSlot{std::string("knight"), 4}; }
};
template <>
struct Spec<CardsData::Deck> {
    static std::vector<std::string> Keys() { return {"slots"}; }
    static CardsData::Deck Sample() { return CardsData::Deck{ListOf({Spec<CardsData::DeckSlot>::Sample()})}; }
};
template <>
struct Spec<DecksSetup> {
    static std::vector<std::string> Keys() { return {"battleMode", "selectedDeck", "decks"}; }
    static DecksSetup Sample() {
        return DecksSetup{CardsData::BattleMode::AutoBattle, 2, ListOf({Spec<CardsData::Deck>::Sample()})};
    }
};
template <>
struct Spec<DecksState> {
    static std::vector<std::string> Keys() { return {"decks"}; }
    static DecksState Sample() { return DecksState{ListOf({Spec<DecksSetup>::Sample()})}; }
};

using CardsRecords = ::testing::Types<CardState, CollectionState, CardsData::DeckSlot, CardsData::Deck, DecksSetup, DecksState>;
INSTANTIATE_TYPED_TEST_SUITE_P(Cards, EveryRecord, CardsRecords);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
