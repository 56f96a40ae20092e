#pragma once
// FirstStrikePerkSystem: position 71 of the battle's system list, a signal-only system. It puts its perk on a
// spawned squad; the unit's first damage record spends it.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyFirstStrikePerk.h"

namespace Halvrek::Systems {

class FirstStrikePerkSystem : public SimKit::SignalOnlySystem,
                              public ISignalApplyFirstStrikePerk {
public:
    static constexpr SystemId Id = SystemId::FirstStrikePerkSystem;
    void ApplyFirstStrikePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, FirstStrikePerkContainer container) override;
};

}  // namespace Halvrek::Systems
