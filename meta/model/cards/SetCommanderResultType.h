/*
 * Outcome codes for setting a commander, with separate values for success, replacement, failure
 * and empty.
 */
#pragma once
#include <cstdint>

namespace Halvrek::SharedLogic::MetaModels::Cards::Decks {

enum class SetCommanderResultType : int32_t {
    Empty = 0,
    SuccessSet = 1,
    SuccessReplace = 2,
    FailSameCommander = 3,
    FailOther = 4,
};

}  // namespace Halvrek::SharedLogic::MetaModels::Cards::Decks
