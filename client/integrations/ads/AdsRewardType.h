#pragma once
// The purpose a rewarded ad is watched for (one byte on every path that carries it).
#include <cstdint>
#include <string>

namespace Halvrek::Client::Integrations::Ads {

enum class AdsRewardType : uint8_t {
    TokenPool = 0,
    DailyDeals = 1,
    DailyQuests = 2,
    ShopProduct = 3,
    AutoBattle = 4,
    VictoryChest = 5,
};

// The enumerator's name; the number for a value outside the list.
[[nodiscard]] std::string AdsRewardTypeName(AdsRewardType type);

}  // namespace Halvrek::Client::Integrations::Ads
