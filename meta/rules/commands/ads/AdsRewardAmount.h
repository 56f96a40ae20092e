#pragma once
// The whole amount an ad pays: the settings' real quantity truncated toward zero. Values past the
// 32-bit range saturate and NaN gives 0, so a bad settings value is never undefined behaviour; a
// negative quantity pays nothing (an ad never takes tokens away).
#include <cmath>
#include <cstdint>
#include <limits>

namespace Halvrek::SharedLogic::MetaModels::Commands::Ads {

[[nodiscard]] inline int32_t AdsRewardAmount(float quantity) {
    if (std::isnan(quantity) || quantity <= 0.0f) return 0;
    if (quantity >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(quantity);
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Ads
