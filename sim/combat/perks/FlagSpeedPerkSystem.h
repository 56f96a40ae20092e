#pragma once
// FlagSpeedPerkSystem: position 83 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyFlagSpeedPerk.h"

namespace Halvrek::Systems {

class FlagSpeedPerkSystem : public SimKit::SignalOnlySystem,
                            public ISignalApplyFlagSpeedPerk {
public:
    static constexpr SystemId Id = SystemId::FlagSpeedPerkSystem;
    void ApplyFlagSpeedPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, FlagSpeedPerkContainer container) override;
};

}  // namespace Halvrek::Systems
