#pragma once
// Limits of one place where an ad can be watched for a reward.
#include <cstdint>

#include "meta/rules/settings/ads/AdsType.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::Ads {

class BaseSettingsForAdsReward {
public:
    // Wire members, in order.
    int32_t NumberOfRepeatsAvailablePerDay = 0;      // claims per day
    int32_t NumberOfRepeatsToClaimRewardPerDay = 0;  // views per claim; the day's view limit is the product
    int32_t AverageTimeBetweenAdsViewsPerDayInSeconds = 0;  // shortest wait between two views
    float QuantitativeMeasureOfRemuneration = 0.0f;         // size of what a claim pays
    Source::GameSettings::Ads::AdsType AdsType = Source::GameSettings::Ads::AdsType::Rewarded;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(
            Key<"NumberOfRepeatsAvailablePerDay">(&BaseSettingsForAdsReward::NumberOfRepeatsAvailablePerDay),
            Key<"NumberOfRepeatsToClaimRewardPerDay">(
                &BaseSettingsForAdsReward::NumberOfRepeatsToClaimRewardPerDay),
            Key<"AverageTimeBetweenAdsViewsPerDayInSeconds">(
                &BaseSettingsForAdsReward::AverageTimeBetweenAdsViewsPerDayInSeconds),
            Key<"QuantitativeMeasureOfRemuneration">(
                &BaseSettingsForAdsReward::QuantitativeMeasureOfRemuneration),
            Key<"AdsType">(&BaseSettingsForAdsReward::AdsType));
    }

    friend bool operator==(const BaseSettingsForAdsReward&, const BaseSettingsForAdsReward&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::Ads
