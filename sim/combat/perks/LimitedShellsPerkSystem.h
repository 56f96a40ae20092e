#pragma once
// LimitedShellsPerkSystem: position 74 of the battle's system list, a signal-only system. It puts its perk on a
// spawned squad; the attack rules spend one shell per ranged hit of the added attack.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyLimitedShellsPerk.h"

namespace Halvrek::Systems {

class LimitedShellsPerkSystem : public SimKit::SignalOnlySystem,
                                public ISignalApplyLimitedShellsPerk {
public:
    static constexpr SystemId Id = SystemId::LimitedShellsPerkSystem;
    void ApplyLimitedShellsPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, LimitedShellsContainer container) override;
};

}  // namespace Halvrek::Systems
