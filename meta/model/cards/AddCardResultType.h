/*
 * Outcomes of adding a card to a deck, as DeckSetsModel reports them: 1 to 3 are successes, 4 to 8
 * failures.
 */
#pragma once
#include <cstdint>

namespace Halvrek::SharedLogic::MetaModels::Cards::Decks {

enum class AddCardResultType : int32_t {
    Empty = 0,
    SuccessAddCopy = 1,
    SuccessFreeSlot = 2,
    SuccessReplace = 3,
    FailMaxCost = 4,
    FailExceedCost = 5,
    FailMaxCopies = 6,
    FailNoSlots = 7,
    FailOther = 8,
};

}  // namespace Halvrek::SharedLogic::MetaModels::Cards::Decks
