#pragma once
// Rewarded-ad counters. A model read from the wire may hold null for any state.
#include <array>

#include "meta/model/Box.h"
#include "meta/model/ads/BaseAdsRewardState.h"
#include "meta/model/ads/ConstAdsRewardState.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Ads {

class AdsModel {
public:
    // Wire members, in order.
    Box<BaseAdsRewardState> TokenPool = BaseAdsRewardState{};
    Box<BaseAdsRewardState> DailyDeals = BaseAdsRewardState{};
    Box<BaseAdsRewardState> DailyQuests = BaseAdsRewardState{};
    Box<BaseAdsRewardState> ShopChest = BaseAdsRewardState{};
    Box<BaseAdsRewardState> AutoBattle = BaseAdsRewardState{};
    Box<BaseAdsRewardState> VictoryChest = BaseAdsRewardState{};
    Box<ConstAdsRewardState> VictoryChestState = ConstAdsRewardState{};

    // The five daily counters in the order the daily reset visits them; the victory-chest states
    // are not among them. An entry is null where the model holds null.
    [[nodiscard]] std::array<BaseAdsRewardState*, 5> GetAllDailyRewardStates() {
        return {TokenPool.Get(), DailyDeals.Get(), DailyQuests.Get(), ShopChest.Get(), AutoBattle.Get()};
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"TokenPool">(&AdsModel::TokenPool),
                         Key<"DailyDeals">(&AdsModel::DailyDeals),
                         Key<"DailyQuests">(&AdsModel::DailyQuests),
                         Key<"ShopChest">(&AdsModel::ShopChest),
                         Key<"AutoBattle">(&AdsModel::AutoBattle),
                         Key<"VictoryChest">(&AdsModel::VictoryChest),
                         Key<"VictoryChestState">(&AdsModel::VictoryChestState));
    }

    friend bool operator==(const AdsModel&, const AdsModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Ads
