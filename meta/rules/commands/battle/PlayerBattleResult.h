#pragma once
// How a battle ended for the player.
#include <cstdint>

namespace Halvrek::SharedLogic::Commands::Battle {

enum class PlayerBattleResult : int32_t {
    Win = 0,
    Lose = 1,
    Draw = 2,
};

}  // namespace Halvrek::SharedLogic::Commands::Battle
