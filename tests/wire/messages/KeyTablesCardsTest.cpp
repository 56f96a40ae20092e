#include "tests/wire/messages/KeyTables.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

using CardsRecords = ::testing::Types<CardState, CollectionState, CardsData::DeckSlot, CardsData::Deck, DecksSetup, DecksState>;
INSTANTIATE_TYPED_TEST_SUITE_P(Cards, EveryRecord, CardsRecords);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
