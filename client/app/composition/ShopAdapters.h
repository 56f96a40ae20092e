#pragma once
// The shop director's services: the hub's purchase confirmation and the remote asset provider's item
// views; and its place among the lobby's warmers.
#include <map>
#include <memory>
#include <string>

#include "client/services/ShopDirector.h"
#include "client/ui/lobby/ILobbyWarmer.h"

namespace Halvrek::Client {

namespace Network {
class HubsDirector;
}
namespace Integrations::Analytics {
class AnalyticsDirector;
}
class RemoteAssetProvider;

class ShopServices final : public Services::IShopServices {
public:
    ShopServices(Network::HubsDirector& hubs, RemoteAssetProvider& assets, Integrations::Analytics::AnalyticsDirector& analytics)
        : hubs_(&hubs), assets_(&assets), analytics_(&analytics) {}
    // The purchase's analytics event, through the analytics front end.
    void PurchaseProduct(const SharedLogic::Shop::PurchasableProduct& product) override;
    void ConfirmPurchase(const std::string& productId) override;
    bool LoadAssetByKeyNotSafe(const std::string& key) override;

private:
    Network::HubsDirector* hubs_;
    RemoteAssetProvider* assets_;
    Integrations::Analytics::AnalyticsDirector* analytics_;
};

// The shop among the lobby's warmers: warming loads the item views of the active products.
class ShopWarmer final : public Lobby::ILobbyWarmer {
public:
    explicit ShopWarmer(std::shared_ptr<Services::ShopDirector> shop) : shop_(std::move(shop)) {}
    // The item views are loaded, not pooled: nothing is counted.
    void Warm(Lobby::WarmCounts&) override { shop_->Warm({}); }
    [[nodiscard]] Services::ShopDirector& Shop() const { return *shop_; }

private:
    std::shared_ptr<Services::ShopDirector> shop_;
};

} // namespace Halvrek::Client
