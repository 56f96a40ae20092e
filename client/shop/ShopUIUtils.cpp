/*
 * Turns product ids, currencies and reward types into display texts and colours. The functions
 * keep no state; the texts go through the localization table, under keys built from the id's
 * prefix or from the label itself, and the colours come from fixed switches with a default for
 * types not listed.
 */
#include "client/shop/ShopUIUtils.h"

#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/StringExtensions.h"

namespace Halvrek::Client::Shop {

using Extensions::StringExtensions::Localize;
using SharedLogic::Shop::CurrencyType;

// Variants of a product share their texts this way: pack_small and pack_large both give pack. An
// id without an underscore is used whole, and one that starts with an underscore gives an empty
// prefix.
std::string ShopUIUtils::ProductKeyPrefix(const std::string& productId) {
    const size_t cut = productId.find('_');
    return cut == std::string::npos ? productId : productId.substr(0, cut);
}

std::string ShopUIUtils::GetProductTitle(const std::string& productId) {
    // The second argument is the full id, so variants stay distinguishable there although they
    // share the key.
    return Localize(ProductKeyPrefix(productId) + "/Title", productId);
}

std::string ShopUIUtils::GetProductDescription(const std::string& productId) {
    return LocalizationTable::Current().Text(ProductKeyPrefix(productId) + "/Description").value_or(std::string());
}

std::string ShopUIUtils::GetProductLabelText(const std::string& label) { return Localize(label, label); }

// A gem price of 120 becomes inline sprite 0, a space and 120; gold uses sprite 1. The numbers
// must match the order of the text's sprite asset. Free ignores the price, and other currencies
// return it unchanged, even when empty.
std::string ShopUIUtils::SetupPriceText(CurrencyType currency, const std::string& price) {
    switch (currency) {
        case CurrencyType::Gems: return "<sprite=0> " + price;
        case CurrencyType::Gold: return "<sprite=1> " + price;
        case CurrencyType::Free: return Localize("Shop/Free", std::string("FREE"));
        default: return price;
    }
}

Mathf::Color ShopUIUtils::GetRewardTitleTextColor(RewardType rewardType) {
    switch (rewardType) {
        case RewardType::Gold: return Color32(255, 245, 195);
        case RewardType::Gem: return Color32(255, 194, 245);
        case RewardType::Rune: return Color32(159, 220, 255);
        default: return Color32(243, 255, 251);
    }
}

// Unlike the title colours, this switch has an entry for token doublers. Gold's 255, 217, 21
// becomes about 1, 0.85, 0.08.
Mathf::Color ShopUIUtils::GetRewardAmountTextColor(RewardType rewardType) {
    switch (rewardType) {
        case RewardType::Gold: return Color32(255, 217, 21);
        case RewardType::Gem: return Color32(255, 25, 218);
        case RewardType::TokenDoublers: return Color32(200, 130, 255);
        case RewardType::Rune: return Color32(0, 163, 255);
        default: return {1, 1, 1, 1};
    }
}

Mathf::Color ShopUIUtils::GetPriceTextColor(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Gems: return Color32(255, 203, 237);
        case CurrencyType::Gold: return Color32(252, 255, 166);
        case CurrencyType::Free: return Color32(206, 255, 183);
        default: return {1, 1, 1, 1};
    }
}

}  // namespace Halvrek::Client::Shop
