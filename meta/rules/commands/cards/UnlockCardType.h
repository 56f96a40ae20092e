#pragma once
// How far the developer unlock takes every card.
#include <cstdint>

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards {

enum class UnlockCardType : int32_t {
    StartGrade = 0,         // each card at its rarity's start grade
    AllPerksAvailable = 1,  // every card at the grade that opens the last perk slot
    AllPerksLastGrade = 2,  // as above, with every slot at its last perk grade
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards
