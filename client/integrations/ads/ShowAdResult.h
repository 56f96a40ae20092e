#pragma once
// The outcome of one rewarded-ad show and the signals fired around it.
#include <optional>
#include <string>

#include "client/integrations/ads/AdsRewardType.h"
#include "meta/model/rewards/BaseReward.h"

namespace Halvrek::Client::Integrations::Ads {

struct ShowAdResult {
    bool isSuccess = false;              // only when the service reported the reward earned
    std::optional<std::string> error;    // none on success
    std::optional<std::string> adId;     // the ad unit the service named; none when no ad was loaded
    SharedLogic::Source::RewardData::BaseReward reward;  // carried along, read by nobody

    friend bool operator==(const ShowAdResult&, const ShowAdResult&) = default;
};

inline constexpr const char* AdNotReadyError = "Ad not ready!";
inline constexpr const char* DismissedError = "Dismissed";

// A show has finished (after the status went back to false).
struct WatchAdsCompleteSignal {
    AdsRewardType Place = AdsRewardType::TokenPool;
    ShowAdResult Result;
};

using Client::WatchAdsSignal;

}  // namespace Halvrek::Client::Integrations::Ads
