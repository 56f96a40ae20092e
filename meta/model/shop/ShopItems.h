#pragma once
// The player's shop catalogue: eight lists of products.
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/shop/PurchasableProduct.h"
#include "meta/model/shop/ShopItemCategory.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Shop {

class ShopItems {
public:
    using PurchasableProduct = ::Halvrek::SharedLogic::Shop::PurchasableProduct;
    using ShopItemCategory = ::Halvrek::SharedLogic::Shop::ShopItemCategory;
    using ProductList = RecordArray<PurchasableProduct>;

    // Wire members, in order.
    ProductList specialOffers = std::vector<Box<PurchasableProduct>>{};
    ProductList dailyOffers = std::vector<Box<PurchasableProduct>>{};
    ProductList chests = std::vector<Box<PurchasableProduct>>{};
    ProductList tokenDoublers = std::vector<Box<PurchasableProduct>>{};
    ProductList warPass = std::vector<Box<PurchasableProduct>>{};
    ProductList gems = std::vector<Box<PurchasableProduct>>{};
    ProductList gold = std::vector<Box<PurchasableProduct>>{};
    ProductList content = std::vector<Box<PurchasableProduct>>{};

    // Every product, in the order special offers, daily offers, chests, token doublers, gems,
    // gold, war pass, content (not the member order). Null entries stay null.
    [[nodiscard]] std::vector<PurchasableProduct*> GetAll() {
        std::vector<PurchasableProduct*> all;
        for (ProductList* list : {&specialOffers, &dailyOffers, &chests, &tokenDoublers, &gems, &gold, &warPass, &content}) {
            if (!*list) throw NullReferenceError("null product list");
            for (auto& p : **list) all.push_back(p.Get());
        }
        return all;
    }

    // The list itself; none for a value outside the enumeration.
    [[nodiscard]] ProductList* GetItemsByCategory(ShopItemCategory category) {
        switch (category) {
            case ShopItemCategory::Gems: return &gems;
            case ShopItemCategory::SpecialOffers: return &specialOffers;
            case ShopItemCategory::Gold: return &gold;
            case ShopItemCategory::DailyOffers: return &dailyOffers;
            case ShopItemCategory::Chests: return &chests;
            case ShopItemCategory::Resources: return &tokenDoublers;
            case ShopItemCategory::WarPass: return &warPass;
            case ShopItemCategory::Content: return &content;
        }
        return nullptr;
    }
    // Replaces the category's list; a null or empty list is ignored and the old one stays.
    void SetItemsByCategory(ShopItemCategory category, ProductList items) {
        if (!items || items->empty()) return;
        if (ProductList* list = GetItemsByCategory(category)) *list = std::move(items);
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"specialOffers">(&ShopItems::specialOffers),
                         Key<"dailyOffers">(&ShopItems::dailyOffers),
                         Key<"chests">(&ShopItems::chests),
                         Key<"tokenDoublers">(&ShopItems::tokenDoublers),
                         Key<"warPass">(&ShopItems::warPass),
                         Key<"gems">(&ShopItems::gems),
                         Key<"gold">(&ShopItems::gold),
                         Key<"content">(&ShopItems::content));
    }

    friend bool operator==(const ShopItems&, const ShopItems&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Shop
