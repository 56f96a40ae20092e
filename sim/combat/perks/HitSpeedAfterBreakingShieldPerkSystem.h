#pragma once
// HitSpeedAfterBreakingShieldPerkSystem: position 91 of the battle's system list, a signal-only system.
// A unit whose shield is gone attacks faster with all its attacks, for the rest of the battle.
#include "platform/simkit/ComponentSignals.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Shield.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyHitSpeedAfterBreakingShieldPerk.h"

namespace Halvrek::Systems {

class HitSpeedAfterBreakingShieldPerkSystem : public SimKit::SignalOnlySystem,
                                              public ISignalApplyHitSpeedAfterBreakingShieldPerk,
                                              public SimKit::ISignalOnComponentRemoved<Shield> {
public:
    static constexpr SystemId Id = SystemId::HitSpeedAfterBreakingShieldPerkSystem;
    void ApplyHitSpeedAfterBreakingShieldPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, HitSpeedAfterBreakingShieldPerkContainer container) override;
    void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, Shield* shield) override;
};

}  // namespace Halvrek::Systems
