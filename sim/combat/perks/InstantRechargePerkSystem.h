#pragma once
// InstantRechargePerkSystem: position 103 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyInstantRechargePerk.h"

namespace Halvrek::Systems {

class InstantRechargePerkSystem : public SimKit::SignalOnlySystem,
                                  public ISignalApplyInstantRechargePerk {
public:
    static constexpr SystemId Id = SystemId::InstantRechargePerkSystem;
    void ApplyInstantRechargePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, InstantRechargePerkContainer container) override;
};

}  // namespace Halvrek::Systems
