#pragma once
// The reminders' sources in the client's meta services: the shop's special offers and the battle
// variants' special events.
#include "client/integrations/device/NotificationDirector.h"

namespace Halvrek::Client::Services {
class ShopDirector;
class BattleVariantsDirector;
}  // namespace Halvrek::Client::Services

namespace Halvrek::Client::Integrations::Device {

class MetaNotificationSources final : public INotificationSources {
public:
    MetaNotificationSources(const Services::ShopDirector& shop, const Services::BattleVariantsDirector& variants)
        : shop_(shop), variants_(variants) {}
    [[nodiscard]] std::vector<Wire::DateTime> GetSpecialOfferSaleEnds() const override;
    bool TryGetDelayForStartNearNextSpecialEvent(BattleMode battleMode, Wire::TimeSpan& delay) const override;

private:
    const Services::ShopDirector& shop_;
    const Services::BattleVariantsDirector& variants_;
};

}  // namespace Halvrek::Client::Integrations::Device
