/*
 * Keeps the player's products, purchase records, generated daily offers and supply-pack states,
 * and passes shop news on to listeners. Storing and notifying are separate: the methods here raise
 * events and change no stored member, so a caller that wants handlers to see the new state must
 * update the lists first. Nothing is queued, unlike in the tutorial and statistics models, so
 * handlers run in the middle of the caller's work.
 */
#pragma once
// The player's shop state. Its notifications are raised at once.
#include <cstdint>
#include <vector>

#include "meta/model/Event.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/rewards/BaseReward.h"
#include "meta/model/shop/GeneratedDailyProduct.h"
#include "meta/model/shop/PurchasableProduct.h"
#include "meta/model/shop/PurchaseRefusal.h"
#include "meta/model/shop/PurchaseResult.h"
#include "meta/model/shop/PurchasedProduct.h"
#include "meta/model/shop/ShopItems.h"
#include "meta/model/shop/SupplyPackState.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Shop {

class ShopModel {
public:
    using BaseReward = Source::RewardData::BaseReward;
    using PurchasableProduct = ::Halvrek::SharedLogic::Shop::PurchasableProduct;
    using PurchasedProduct = ::Halvrek::SharedLogic::Shop::PurchasedProduct;

    Event<const BaseReward*, const PurchasableProduct*, int32_t> OnBuyProductEvent;  // reward, product, visual id
    Event<PurchaseResult> OnProductStateUpdated;
    Event<PurchaseRefusal> OnPurchaseRefused;

    // Wire members, in order.
    Box<ShopItems> products = ShopItems{};
    // A list can be null as well as empty. This one and the lists below start empty, so a new
    // model can be walked at once.
    RecordArray<PurchasedProduct> purchasedProducts = std::vector<Box<PurchasedProduct>>{};
    RecordArray<GeneratedDailyProduct> generatedFreeDailyProducts = std::vector<Box<GeneratedDailyProduct>>{};
    RecordArray<GeneratedDailyProduct> generatedPaidDailyProducts = std::vector<Box<GeneratedDailyProduct>>{};
    RecordArray<SupplyPackState> supplyPackStates = std::vector<Box<SupplyPackState>>{};
    int32_t currentRandomOffset = 0;

    // The id is taken by value and moved into the payload, so a caller finished with its string
    // can move it in and avoid a copy.
    void InvokeOnProductStateUpdated(NullableString productId, bool isSuccess) {
        OnProductStateUpdated.Invoke(PurchaseResult{std::move(productId), isSuccess});
    }
    void InvokeOnPurchaseRefused(NullableString productId, PurchaseRefusalReason reason) {
        OnPurchaseRefused.Invoke(PurchaseRefusal{std::move(productId), reason});
    }
    // The pointers go through as they are, without copying the reward or product. Both must stay
    // alive until this call returns, and longer if a handler keeps them.
    void OnBuyProduct(const BaseReward* reward, const PurchasableProduct* product, int32_t visualId) {
        OnBuyProductEvent.Invoke(reward, product, visualId);
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        // The events are left out, so subscriptions are not part of the saved state.
        return MapRecord(Key<"products">(&ShopModel::products),
                         Key<"purchasedProducts">(&ShopModel::purchasedProducts),
                         Key<"generatedFreeDailyProducts">(&ShopModel::generatedFreeDailyProducts),
                         Key<"generatedPaidDailyProducts">(&ShopModel::generatedPaidDailyProducts),
                         Key<"supplyPackStates">(&ShopModel::supplyPackStates),
                         Key<"currentRandomOffset">(&ShopModel::currentRandomOffset));
    }

    friend bool operator==(const ShopModel&, const ShopModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Shop
