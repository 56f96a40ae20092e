/*
 * Tells rewards apart; RewardGroup filters and totals them by these values.
 */
#pragma once
#include <cstdint>

namespace Halvrek::SharedLogic::Source::RewardData {

enum class RewardType : int32_t {
    None = 0,
    Chest = 1,
    Gold = 2,
    Card = 3,
    Gem = 4,
    Exp = 5,
    Bundle = 6,
    Warpass = 7,
    AccessToQuests = 8,
    AccessMap = 9,
    AccessBattleMode = 10,
    TokenDoublers = 11,
    RandomCardByRarity = 12,
    Emoji = 13,
    Rune = 14,
    Random = 15,
    Arena = 16,
    // The currency is in the reward's Code: "gold", "gems" or "tokenDoublers"; GetCurrencyReward
    // skips other codes.
    SupplyPack = 17,
};

}  // namespace Halvrek::SharedLogic::Source::RewardData
