#pragma once
// HitSpeedAfterBreakingShieldPerkSystem: position 91 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyHitSpeedAfterBreakingShieldPerk.h"

namespace Halvrek::Systems {

class HitSpeedAfterBreakingShieldPerkSystem : public SimKit::SignalOnlySystem,
                                              public ISignalApplyHitSpeedAfterBreakingShieldPerk {
public:
    static constexpr SystemId Id = SystemId::HitSpeedAfterBreakingShieldPerkSystem;
    void ApplyHitSpeedAfterBreakingShieldPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, HitSpeedAfterBreakingShieldPerkContainer container) override;
};

}  // namespace Halvrek::Systems
