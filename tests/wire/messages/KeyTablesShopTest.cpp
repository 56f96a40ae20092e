/*
 * Supplies the EveryRecord suite with the shop product, the purchase record and the random state,
 * each as a list of expected keys plus a sample value. The keys are the names used in the written
 * map, which can differ from the member names. A record runs here when it has both a Spec and a
 * place in the type list at the end.
 */
#include "tests/wire/messages/KeyTables.h"
#include "meta/model/random/RandomState.h"
#include "meta/model/shop/PurchasableProduct.h"
#include "meta/model/shop/PurchasedProduct.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

template <>
struct Spec<Shop::PurchasableProduct> {
    static std::vector<std::string> Keys() {
        // Twenty-one keys, more than the 15 a one-byte map header can count, so the product is
        // written with a 16-bit map header.
        return {"productId", "isActive", "price", "previousPrice", "reward", "currency", "realCurrency",
                "offerType", "discountPercent", "ftpBonusMultiplier", "iapProductType", "category", "label",
                "itemPrefabKey", "activationTrigger", "duration", "startSaleDay", "endSaleTime", "daysInterval",
                "isBought", "endSale"};
    }
    static Shop::PurchasableProduct Sample() {
        Shop::PurchasableProduct p;
        p.productId = "gems_1";
        p.isActive = true;
        p.price = "$4.99";
        p.previousPrice = 9.99f;
        p.reward = Boxed(Source::RewardData::BaseReward(Source::RewardData::RewardType::Gem, std::string("g"), 500));
        p.currency = Shop::CurrencyType::Gems;
        p.realCurrency = Shop::RealCurrencyType::OTHER;
        p.offerType = Shop::OfferType::WithDiscount;
        p.discountPercent = 30;
        p.ftpBonusMultiplier = 1.5f;
        p.iapProductType = Shop::IAPProductType::Subscription;
        p.category = Shop::ShopItemCategory::Content;
        p.label = "best";
        // This member fills the entry listed above as "itemPrefabKey"; renaming the member must
        // leave that key as it is.
        p.itemTemplateKey = "ui/gems";
        p.activationTrigger = "";
        p.duration = "0";
        p.startSaleDay = kWhen;
        p.endSaleTime = kLater;
        p.daysInterval = std::vector<uint8_t>{1, 15, 31};
        p.isBought = true;
        p.endSale = kLater;
        return p;
    }
};

template <>
struct Spec<Shop::PurchasedProduct> {
    static std::vector<std::string> Keys() { return {"productId", "status", "created", "confirmed", "boughtCount"}; }
    static Shop::PurchasedProduct Sample() {
        Shop::PurchasedProduct p;
        p.productId = "gold_2";
        p.status = Shop::PurchaseStatus::Error;
        p.created = kWhen;
        p.confirmed = kLater;
        // 70000 is above 65535, so the count takes the 32-bit integer form.
        p.boughtCount = 70000;
        return p;
    }
};

template <>
struct Spec<RandomState> {
    // The capital S belongs to the key as written.
    static std::vector<std::string> Keys() { return {"State"}; }
    static RandomState Sample() { return RandomState(std::vector<uint8_t>{0, 1, 0xFF}); }
};

using ShopRecords = ::testing::Types<Shop::PurchasableProduct, Shop::PurchasedProduct, RandomState>;
INSTANTIATE_TYPED_TEST_SUITE_P(Shop, EveryRecord, ShopRecords);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
