#pragma once
// InstantRechargePerkSystem: position 103 of the battle's system list, a signal-only system. It puts its perk on a
// spawned squad's units; the ranged attack asks it when a magazine has run empty.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyInstantRechargePerk.h"

namespace Halvrek::Systems {

class InstantRechargePerkSystem : public SimKit::SignalOnlySystem,
                                  public ISignalApplyInstantRechargePerk {
public:
    static constexpr SystemId Id = SystemId::InstantRechargePerkSystem;
    void ApplyInstantRechargePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, InstantRechargePerkContainer container) override;
    // True when the unit's magazine refills at once: one draw, only for a unit with the perk.
    static bool ProceedInstantRechargePerk(SimKit::Frame& frame, SimKit::EntityHandle unit);
};

}  // namespace Halvrek::Systems
