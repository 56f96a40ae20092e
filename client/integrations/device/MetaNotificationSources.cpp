/*
 * Answers the reminder scheduler's questions straight from the shop and the battle variants,
 * keeping no copy of their data.
 */
#include "client/integrations/device/MetaNotificationSources.h"

#include "client/services/BattleVariantsDirector.h"
#include "client/services/ShopDirector.h"

namespace Halvrek::Client::Integrations::Device {

std::vector<Wire::DateTime> MetaNotificationSources::GetSpecialOfferSaleEnds() const {
    std::vector<Wire::DateTime> ends;
    const auto* products = shop_.GetSpecialOfferProducts();
    if (!products || !*products) return ends;
    // Null entries are skipped, so a position in the result counts the offers present and may
    // differ from the shop's own index.
    for (const auto& product : **products)
        if (product) ends.push_back(product->endSale);
    return ends;
}

bool MetaNotificationSources::TryGetDelayForStartNearNextSpecialEvent(BattleMode battleMode, Wire::TimeSpan& delay) const {
    return variants_.TryGetDelayForStartNearNextSpecialEvent(battleMode, delay);
}

}  // namespace Halvrek::Client::Integrations::Device
