#pragma once
// One reward along the trophy road. A reward of type None is an empty step and is not counted.
#include <cstdint>

#include "meta/model/Box.h"
#include "meta/model/rewards/BaseReward.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class TrophyRoadRewardSettings {
public:
    // Wire members, in order.
    int32_t MinTrophies = 0;  // highest-trophy count at which it becomes claimable
    Box<Source::RewardData::BaseReward> Reward;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"MinTrophies">(&TrophyRoadRewardSettings::MinTrophies),
                         Key<"Reward">(&TrophyRoadRewardSettings::Reward));
    }

    friend bool operator==(const TrophyRoadRewardSettings&, const TrophyRoadRewardSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
