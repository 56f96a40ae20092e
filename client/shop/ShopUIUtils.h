#pragma once
// The shop's text and colour helpers: product titles, descriptions and labels by product id, price
// texts with the currency's inline sprite, and the colours of reward and price texts.
#include <string>

#include "meta/model/rewards/RewardType.h"
#include "meta/model/shop/CurrencyType.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Shop {

using RewardType = SharedLogic::Source::RewardData::RewardType;

struct ShopUIUtils {
    // The product id up to its first "_".
    [[nodiscard]] static std::string ProductKeyPrefix(const std::string& productId);
    [[nodiscard]] static std::string GetProductTitle(const std::string& productId);
    // Empty when there is no translation.
    [[nodiscard]] static std::string GetProductDescription(const std::string& productId);
    [[nodiscard]] static std::string GetProductLabelText(const std::string& label);
    [[nodiscard]] static std::string SetupPriceText(SharedLogic::Shop::CurrencyType currency, const std::string& price);
    [[nodiscard]] static Mathf::Color GetRewardTitleTextColor(RewardType rewardType);
    [[nodiscard]] static Mathf::Color GetRewardAmountTextColor(RewardType rewardType);
    [[nodiscard]] static Mathf::Color GetPriceTextColor(SharedLogic::Shop::CurrencyType currency);
    // From 0..255 components.
    [[nodiscard]] static constexpr Mathf::Color Color32(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }
};

}  // namespace Halvrek::Client::Shop
