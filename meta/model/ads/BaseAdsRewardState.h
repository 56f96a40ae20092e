#pragma once
// Rewarded-ad views at one place of the game.
#include <cstdint>

#include "wire/core/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Ads {

class BaseAdsRewardState {
public:
    int32_t CountTodayShowAds = 0;
    Wire::DateTime LastDateTimeShowAds;

    friend bool operator==(const BaseAdsRewardState&, const BaseAdsRewardState&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Ads
