#pragma once
// Rewarded-ad views at one place of the game.
#include <cstdint>

#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Ads {

class BaseAdsRewardState {
public:
    int32_t CountTodayShowAds = 0;
    Wire::DateTime LastDateTimeShowAds;

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"CountTodayShowAds">(&BaseAdsRewardState::CountTodayShowAds),
                         Key<"LastDateTimeShowAds">(&BaseAdsRewardState::LastDateTimeShowAds));
    }

    friend bool operator==(const BaseAdsRewardState&, const BaseAdsRewardState&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Ads
