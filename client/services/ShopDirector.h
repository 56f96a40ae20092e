#pragma once
// The client's service over the shop: reads the shop state and triggers of the current model, tells
// whether a product can be bought with game currencies, buys through the bound meta signal and then
// reports, announces and confirms the purchase; refreshes the shop state and warms the item views.
#include <cstdint>
#include <map>
#include <string>

#include "client/services/MetaServicePorts.h"
#include "meta/model/common/GameTrigger.h"
#include "meta/model/shop/PurchasableProduct.h"
#include "meta/model/shop/ShopItems.h"
#include "meta/model/shop/SupplyPackState.h"

namespace Halvrek::Client::Services {

// What the shop needs of the analytics front end, the hub director and the remote asset provider.
class IShopServices {
public:
    virtual ~IShopServices() = default;
    virtual void PurchaseProduct(const SharedLogic::Shop::PurchasableProduct& product) = 0;  // analytics
    virtual void ConfirmPurchase(const std::string& productId) = 0;                          // hub, fire and forget
    // Loads an item view into the scene pool and waits for it; false when the handle is not valid.
    virtual bool LoadAssetByKeyNotSafe(const std::string& key) = 0;
};

class ShopDirector {
public:
    using PurchasableProduct = SharedLogic::Shop::PurchasableProduct;

    ShopDirector(Signals::SignalHub& signalBus, IMetaModelFeed& metaModelDirector, IMetaClock& timeDirector,
                 IMetaSignalPort& metaSignals, IShopServices& services);

    // These three assume a model.
    [[nodiscard]] SharedLogic::MetaModels::Shop::ShopItems& GetProducts() const;
    [[nodiscard]] SharedLogic::MetaModels::Shop::ShopItems::ProductList& GetDailyProducts() const;
    // None before the first model.
    [[nodiscard]] SharedLogic::MetaModels::Shop::ShopItems::ProductList* GetSpecialOfferProducts() const;
    [[nodiscard]] PurchasableProduct* GetCurrentFreeDailyProduct() const;
    [[nodiscard]] bool IsFreeProductAvailable() const;
    [[nodiscard]] const SharedLogic::MetaModels::Shop::SupplyPackState* GetSupplyPackState(const std::string& productId) const;
    [[nodiscard]] bool IsCanObtainDailyReward() const;
    [[nodiscard]] bool IsMetaGameTriggerExist(const std::string& triggerId) const;
    [[nodiscard]] const SharedLogic::Common::GameTrigger* GetMetaGameTrigger(const std::string& triggerId) const;
    [[nodiscard]] bool IsProductNew(const PurchasableProduct& product) const;
    [[nodiscard]] bool TryGetProductWithEmoji(const std::string& emojiCode) const;
    [[nodiscard]] bool CanBuy(const PurchasableProduct* product) const;

    void PrepareShop() { UpdateShopState(); }
    void UpdateShopState();
    bool BuyProduct(const PurchasableProduct& product);
    void Warm(const std::map<std::string, int32_t>& counts);

private:
    [[nodiscard]] MetaModel& Model() const;

    Signals::SignalHub& signalBus_;
    IMetaModelFeed& metaModelDirector_;
    IMetaClock& timeDirector_;
    IMetaSignalPort& metaSignals_;
    IShopServices& services_;
};

}  // namespace Halvrek::Client::Services
