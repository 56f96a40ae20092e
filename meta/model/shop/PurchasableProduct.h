#pragma once
// One shop catalogue entry: the element of the settings' product list and of the player's shop lists.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "meta/model/Box.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/rewards/BaseReward.h"
#include "meta/model/shop/CurrencyType.h"
#include "meta/model/shop/IAPProductType.h"
#include "meta/model/shop/OfferType.h"
#include "meta/model/shop/RealCurrencyType.h"
#include "meta/model/shop/ShopItemCategory.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Shop {

class PurchasableProduct {
public:
    // Wire members, in order.
    NullableString productId;
    bool isActive = false;
    NullableString price;  // for gems and gold a whole number
    float previousPrice = 0.0f;
    Box<Source::RewardData::BaseReward> reward;
    CurrencyType currency = CurrencyType::Money;
    RealCurrencyType realCurrency = RealCurrencyType::USD;
    OfferType offerType = OfferType::Default;
    int32_t discountPercent = 0;
    float ftpBonusMultiplier = 0.0f;
    IAPProductType iapProductType = IAPProductType::Consumable;
    ShopItemCategory category = ShopItemCategory::Gems;
    NullableString label;
    NullableString itemTemplateKey;  // its wire key is "itemPrefabKey"
    NullableString activationTrigger;
    NullableString duration;  // a time span as text; "0" for none
    Wire::DateTime startSaleDay;
    Wire::DateTime endSaleTime;
    std::optional<std::vector<uint8_t>> daysInterval;  // days of the month; missing or empty: every day
    bool isBought = false;
    Wire::DateTime endSale;

    // A copy whose reward is a copy too (none stays none).
    [[nodiscard]] PurchasableProduct Clone() const { return *this; }

    [[nodiscard]] bool HaveDaysOfMonth() const { return daysInterval && !daysInterval->empty(); }
    [[nodiscard]] bool HaveStartSaleDay() const { return startSaleDay != Wire::DateTime::MinValue; }

    // The price with every "$" removed, read as a decimal number with a decimal point
    // (independent of the device's locale); 0 when that fails.
    [[nodiscard]] double GetParsedPrice() const;

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"productId">(&PurchasableProduct::productId),
                         Key<"isActive">(&PurchasableProduct::isActive),
                         Key<"price">(&PurchasableProduct::price),
                         Key<"previousPrice">(&PurchasableProduct::previousPrice),
                         Key<"reward">(&PurchasableProduct::reward),
                         Key<"currency">(&PurchasableProduct::currency),
                         Key<"realCurrency">(&PurchasableProduct::realCurrency),
                         Key<"offerType">(&PurchasableProduct::offerType),
                         Key<"discountPercent">(&PurchasableProduct::discountPercent),
                         Key<"ftpBonusMultiplier">(&PurchasableProduct::ftpBonusMultiplier),
                         Key<"iapProductType">(&PurchasableProduct::iapProductType),
                         Key<"category">(&PurchasableProduct::category),
                         Key<"label">(&PurchasableProduct::label),
                         Key<"itemPrefabKey">(&PurchasableProduct::itemTemplateKey),
                         Key<"activationTrigger">(&PurchasableProduct::activationTrigger),
                         Key<"duration">(&PurchasableProduct::duration),
                         Key<"startSaleDay">(&PurchasableProduct::startSaleDay),
                         Key<"endSaleTime">(&PurchasableProduct::endSaleTime),
                         Key<"daysInterval">(&PurchasableProduct::daysInterval),
                         Key<"isBought">(&PurchasableProduct::isBought),
                         Key<"endSale">(&PurchasableProduct::endSale));
    }

    friend bool operator==(const PurchasableProduct&, const PurchasableProduct&) = default;
};

}  // namespace Halvrek::SharedLogic::Shop
