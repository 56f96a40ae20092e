#pragma once
// The purpose a rewarded ad is watched for (one byte on every path that carries it).
#include <string>

#include "client/shell/util/AdsSignals.h"

namespace Halvrek::Client::Integrations::Ads {

using Client::AdsRewardType;

// The enumerator's name; the number for a value outside the list.
[[nodiscard]] std::string AdsRewardTypeName(AdsRewardType type);

}  // namespace Halvrek::Client::Integrations::Ads
