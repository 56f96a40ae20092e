#pragma once
// One level of a war-pass season.
#include <cstdint>

#include "meta/model/Box.h"
#include "meta/model/rewards/BaseReward.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels::WarPass {

class WarPassLevelSettings {
public:
    // Wire members, in order.
    int32_t Level = 0;
    int32_t SkipLevePrice = 0;  // gems that buy this level outright
    int32_t MinTokens = 0;      // season tokens at which the level is reached
    Box<Source::RewardData::BaseReward> FreeRewardCode;
    Box<Source::RewardData::BaseReward> PremiumRewardCode;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Level">(&WarPassLevelSettings::Level),
                         Key<"SkipLevePrice">(&WarPassLevelSettings::SkipLevePrice),
                         Key<"MinTokens">(&WarPassLevelSettings::MinTokens),
                         Key<"FreeRewardCode">(&WarPassLevelSettings::FreeRewardCode),
                         Key<"PremiumRewardCode">(&WarPassLevelSettings::PremiumRewardCode));
    }

    friend bool operator==(const WarPassLevelSettings&, const WarPassLevelSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels::WarPass
