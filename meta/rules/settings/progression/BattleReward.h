#pragma once
// What one battle paid out, as shown and reported by the client. Not a part of GameSettings.
#include <cstdint>

#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class BattleReward {
public:
    // Wire members, in order.
    int32_t RaitingReward = 0;  // trophies won or lost
    NullableString ChestReward;  // chest code
    int32_t ExperienceReward = 0;
    int32_t GoldReward = 0;
    int32_t GemReward = 0;
    int32_t TokenReward = 0;
    int32_t TokenDoublersUsed = 0;

    friend bool operator==(const BattleReward&, const BattleReward&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
