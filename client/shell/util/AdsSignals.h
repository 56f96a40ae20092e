#pragma once
// The purpose a rewarded ad is watched for (one byte on every path that carries it), and the signal of
// a counted view: the ads service fires it, the watch-ads quest and the lobby read it.
#include <cstdint>

namespace Halvrek::Client {

enum class AdsRewardType : uint8_t {
    TokenPool = 0,
    DailyDeals = 1,
    DailyQuests = 2,
    ShopProduct = 3,
    AutoBattle = 4,
    VictoryChest = 5,
};

// A successful view was counted; the watch-ads quest progresses on it.
struct WatchAdsSignal {
    AdsRewardType ViewedRewardType = AdsRewardType::TokenPool;
};

}  // namespace Halvrek::Client
