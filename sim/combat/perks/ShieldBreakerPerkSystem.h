#pragma once
// ShieldBreakerPerkSystem: position 96 of the battle's system list, a signal-only system. It puts its perk on a
// spawned squad; the unit's projectiles carry the chance to break a shield.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyShieldBreakerPerk.h"

namespace Halvrek::Systems {

class ShieldBreakerPerkSystem : public SimKit::SignalOnlySystem,
                                public ISignalApplyShieldBreakerPerk {
public:
    static constexpr SystemId Id = SystemId::ShieldBreakerPerkSystem;
    void ApplyShieldBreakerPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, ShieldBreakerPerkContainer container) override;
};

}  // namespace Halvrek::Systems
