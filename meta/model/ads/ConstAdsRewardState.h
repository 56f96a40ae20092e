#pragma once
// The victory-chest ad offer.
#include "meta/model/Box.h"
#include "meta/model/rewards/BaseReward.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Ads {

class ConstAdsRewardState {
public:
    Wire::DateTime DateOfReceiving;
    Box<Source::RewardData::BaseReward> ActiveReward;  // none when nothing is on offer

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"DateOfReceiving">(&ConstAdsRewardState::DateOfReceiving),
                         Key<"ActiveReward">(&ConstAdsRewardState::ActiveReward));
    }

    friend bool operator==(const ConstAdsRewardState&, const ConstAdsRewardState&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Ads
