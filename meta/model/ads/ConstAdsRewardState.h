#pragma once
// The victory-chest ad offer.
#include "meta/model/Box.h"
#include "meta/model/rewards/BaseReward.h"
#include "wire/core/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Ads {

class ConstAdsRewardState {
public:
    Wire::DateTime DateOfReceiving;
    Box<Source::RewardData::BaseReward> ActiveReward;  // none when nothing is on offer

    friend bool operator==(const ConstAdsRewardState&, const ConstAdsRewardState&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Ads
