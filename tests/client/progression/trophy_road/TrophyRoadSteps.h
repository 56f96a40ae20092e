#pragma once
// An arena's reward steps from (trophies, reward) pairs, for the road fixtures' sources that build
// whole settings (this header reads them whole).
#include <cstdint>
#include <utility>
#include <vector>

#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Testing {

inline void SetRewardSteps(SharedLogic::GameSettingsModels::ArenaSettings& arena,
                           const std::vector<std::pair<int32_t, SharedLogic::Source::RewardData::BaseReward>>& steps) {
    arena.Rewards.emplace();
    for (const auto& [trophies, reward] : steps) {
        SharedLogic::GameSettingsModels::TrophyRoadRewardSettings step;
        step.MinTrophies = trophies;
        step.Reward = reward;
        arena.Rewards->emplace_back(step);
    }
}

}  // namespace Halvrek::Testing
