#pragma once
#include <cstdint>

namespace Halvrek::SharedLogic::Quests {

// A group of card types that a quest can ask for.
enum class QuestSquadType : int32_t {
    Swordsman = 0,
    Spearman = 1,
    Archer = 2,
    Horse = 3,
    Special = 4,
    Spell = 5,
    WarMachine = 6,
};

}  // namespace Halvrek::SharedLogic::Quests
