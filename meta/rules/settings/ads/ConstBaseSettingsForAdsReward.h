#pragma once
// One reward of the victory-chest ad pool.
#include <cstdint>

#include "meta/model/Box.h"
#include "meta/model/rewards/BaseReward.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::Ads {

class ConstBaseSettingsForAdsReward {
public:
    // Wire members, in order.
    Box<Source::RewardData::BaseReward> Reward;
    int32_t DropPercentage = 0;            // chance in percent of being offered
    int32_t SelfDestroyTimeInSeconds = 0;  // how long the offer stays
    int32_t AdditionalViews = 0;           // extra views per claim while on offer

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(
            Key<"Reward">(&ConstBaseSettingsForAdsReward::Reward),
            Key<"DropPercentage">(&ConstBaseSettingsForAdsReward::DropPercentage),
            Key<"SelfDestroyTimeInSeconds">(&ConstBaseSettingsForAdsReward::SelfDestroyTimeInSeconds),
            Key<"AdditionalViews">(&ConstBaseSettingsForAdsReward::AdditionalViews));
    }

    friend bool operator==(const ConstBaseSettingsForAdsReward&,
                           const ConstBaseSettingsForAdsReward&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::Ads
