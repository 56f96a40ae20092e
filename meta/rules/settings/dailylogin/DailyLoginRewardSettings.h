#pragma once
// One daily-login cycle: a reward per day, in day order. Made with an empty array.
#include "meta/model/ModelSupport.h"
#include "meta/model/rewards/BaseReward.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::DailyLogins {

class DailyLoginRewardSettings {
public:
    // Wire members, in order.
    RecordArray<Source::RewardData::BaseReward> Rewards{std::vector<Box<Source::RewardData::BaseReward>>{}};

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Rewards">(&DailyLoginRewardSettings::Rewards));
    }

    friend bool operator==(const DailyLoginRewardSettings&, const DailyLoginRewardSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::DailyLogins
