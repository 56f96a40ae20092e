/*
 * Numbers the origins of a reward explicitly, so that inserting or reordering entries does not
 * shift the other values.
 */
#pragma once
#include <cstdint>

namespace Halvrek::SharedLogic::MetaModels::Commands {

enum class RewardSource : int32_t {
    None = 0,
    Shop = 1,
    TrophyRoad = 2,
    WarPass = 3,
    Battle = 4,
    ConsolationPrize = 5,
    CompleteTutorial = 6,
    CompensationChangingGraphics = 7,
    DiscordInvitation = 8,
    DailyLogin = 9,
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
