#pragma once
// ShieldBreakerPerkSystem: position 96 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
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
