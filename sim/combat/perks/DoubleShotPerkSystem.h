#pragma once
// DoubleShotPerkSystem: position 87 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyDoubleShotPerk.h"

namespace Halvrek::Systems {

class DoubleShotPerkSystem : public SimKit::SignalOnlySystem,
                             public ISignalApplyDoubleShotPerk {
public:
    static constexpr SystemId Id = SystemId::DoubleShotPerkSystem;
    void ApplyDoubleShotPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, DoubleShotPerkContainer container) override;
};

}  // namespace Halvrek::Systems
