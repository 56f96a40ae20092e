#pragma once
// What one battle paid out, as shown and reported by the client. Not a part of GameSettings.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class BattleReward {
public:
    // Wire members, in order.
    int32_t RaitingReward = 0;   // trophies won or lost
    NullableString ChestReward;  // chest code
    int32_t ExperienceReward = 0;
    int32_t GoldReward = 0;
    int32_t GemReward = 0;
    int32_t TokenReward = 0;
    int32_t TokenDoublersUsed = 0;

    // Array form: element 0 is nil, then the members by position.
    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return ArrayRecord(Index<1>(&BattleReward::RaitingReward), Index<2>(&BattleReward::ChestReward),
                           Index<3>(&BattleReward::ExperienceReward), Index<4>(&BattleReward::GoldReward),
                           Index<5>(&BattleReward::GemReward), Index<6>(&BattleReward::TokenReward),
                           Index<7>(&BattleReward::TokenDoublersUsed));
    }

    friend bool operator==(const BattleReward&, const BattleReward&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
