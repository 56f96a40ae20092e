#pragma once
// The shop director's services: the hub's purchase confirmation and the remote asset provider's item
// views; and its place among the lobby's warmers.
#include <map>
#include <memory>
#include <string>

#include "client/services/ShopDirector.h"
#include "client/shell/composition/StandInServices.h"

namespace Halvrek::Client {

namespace Network {
class HubsDirector;
}
class RemoteAssetProvider;

class ShopServices final : public Services::IShopServices {
public:
    ShopServices(Network::HubsDirector& hubs, RemoteAssetProvider& assets) : hubs_(&hubs), assets_(&assets) {}
    // The analytics receivers are stand-ins still: a purchase has no receiver to go to.
    void PurchaseProduct(const SharedLogic::Shop::PurchasableProduct&) override {}
    void ConfirmPurchase(const std::string& productId) override;
    bool LoadAssetByKeyNotSafe(const std::string& key) override;

private:
    Network::HubsDirector* hubs_;
    RemoteAssetProvider* assets_;
};

// The shop among the lobby's warmers: warming loads the item views of the active products.
class ShopWarmer final : public ILobbyWarmer {
public:
    explicit ShopWarmer(std::shared_ptr<Services::ShopDirector> shop) : shop_(std::move(shop)) {}
    void Warm(const std::map<std::string, int32_t>& counts) { shop_->Warm(counts); }
    [[nodiscard]] Services::ShopDirector& Shop() const { return *shop_; }

private:
    std::shared_ptr<Services::ShopDirector> shop_;
};

} // namespace Halvrek::Client
