/*
 * Builds each id from its arguments alone and without a range check, so equal numbers give equal
 * text and a negative one keeps its minus sign.
 */
#pragma once
// Id texts of trophy-road and war-pass rewards and levels (numbers in plain decimal).
#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace Halvrek::SharedLogic::GameIdGenerators {

[[nodiscard]] inline std::string GetTrophyRoadRewardId(int32_t level, int32_t rewardIndex) {
    return fmt::format("TrophyRoad_Level{}_Reward{}", level, rewardIndex);
}
// The result is also the start of that level's reward ids: level 3 gives TrophyRoad_Level3, and
// its reward 0 TrophyRoad_Level3_Reward0.
[[nodiscard]] inline std::string GetTrophyRoadArenaId(int32_t level) { return fmt::format("TrophyRoad_Level{}", level); }
[[nodiscard]] inline std::string GetBattlePassFreeRewardId(int32_t level, int32_t rewardIndex) {
    return fmt::format("BattlePass_Level{}_FreeReward{}", level, rewardIndex);
}
// Only the word before the index differs from the free reward's id, which keeps the two apart at
// the same level and index.
[[nodiscard]] inline std::string GetBattlePassRewardId(int32_t level, int32_t rewardIndex) {
    return fmt::format("BattlePass_Level{}_Reward{}", level, rewardIndex);
}
[[nodiscard]] inline std::string GetBattleRepeatableRewardId() { return "BattlePass_RepeatableReward"; }
[[nodiscard]] inline std::string GetBattlePassLevelId(int32_t level) { return fmt::format("BattlePass_Level{}", level); }

} // namespace Halvrek::SharedLogic::GameIdGenerators
