#pragma once
// StunFirstStrikePerkSystem: position 112 of the battle's system list, a signal-only system. It puts its perk on a
// spawned squad; the unit's first damage record spends it.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyStunFirstStrikePerk.h"

namespace Halvrek::Systems {

class StunFirstStrikePerkSystem : public SimKit::SignalOnlySystem,
                                  public ISignalApplyStunFirstStrikePerk {
public:
    static constexpr SystemId Id = SystemId::StunFirstStrikePerkSystem;
    void ApplyStunFirstStrikePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, StunFirstStrikePerkContainer container) override;
};

}  // namespace Halvrek::Systems
