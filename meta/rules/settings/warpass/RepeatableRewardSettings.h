#pragma once
// The reward that can be taken again and again after the last level.
#include <cstdint>

#include "meta/model/Box.h"
#include "meta/model/rewards/BaseReward.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels::WarPass {

class RepeatableRewardSettings {
public:
    // Wire members, in order.
    Box<Source::RewardData::BaseReward> RewardCode;
    int32_t MinPoints = 0;  // tokens above the last level that one reward costs

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"RewardCode">(&RepeatableRewardSettings::RewardCode),
                         Key<"MinPoints">(&RepeatableRewardSettings::MinPoints));
    }

    friend bool operator==(const RepeatableRewardSettings&, const RepeatableRewardSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels::WarPass
