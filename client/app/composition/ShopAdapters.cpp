/*
 * Forwards the shop's purchase event, purchase confirmation and item view loading to the
 * analytics, hub and asset services.
 */
#include "client/app/composition/ShopAdapters.h"

#include "client/connection/HubsDirector.h"
#include "client/integrations/analytics/AnalyticsDirector.h"
#include "client/shell/assets/RemoteAssetProvider.h"

namespace Halvrek::Client {

void ShopServices::PurchaseProduct(const SharedLogic::Shop::PurchasableProduct& product) { analytics_->PurchaseProduct(product); }

void ShopServices::ConfirmPurchase(const std::string& productId) { hubs_->ConfirmPurchase(productId); }

// Reports only whether the load gave a usable handle; the handle itself is not passed on. Validity
// is tested first, so an invalid handle is never asked whether it failed.
bool ShopServices::LoadAssetByKeyNotSafe(const std::string& key) {
    const auto handle = assets_->LoadAssetByKeyAsyncNotSafe(key, KeepObjectsType::DestroyOnClear);
    return handle.IsValid() && !handle.Failed();
}

} // namespace Halvrek::Client
