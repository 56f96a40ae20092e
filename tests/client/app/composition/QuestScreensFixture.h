#pragma once
// The quests and war pass screens' tests' settings and hub model, compiled apart from the tests: a daily
// play-battle quest half done, a daily spend-gold quest finished, a war-pass season of two levels
// with its statistics and a free gold reward on each level, and gems for a level skip.
#include <cstdint>
#include <memory>
#include <vector>

#include "meta/rules/settings/GameSettingsForward.h"

namespace Halvrek::Client::Testing {

struct QuestScreensStanding {
    static constexpr int32_t Season = 1;
    static constexpr int32_t SeasonTokens = 30;
    static constexpr int32_t GoldQuestTokens = 20;
    // Level 1 needs 100 tokens; skipping to it costs 50 gems.
    static constexpr int32_t NextLevelTokens = 100;
    static constexpr int32_t SkipPrice = 50;
    static constexpr int32_t Gems = 120;
    // Each level's free reward is gold.
    static constexpr int32_t FreeRewardGold[2] = {15, 35};
    static constexpr int32_t Gold = 10;
    std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> settings;
    std::vector<uint8_t> model;
};

// From the rig's new-account settings.
QuestScreensStanding MakeQuestScreensStanding(std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> settings);

} // namespace Halvrek::Client::Testing
