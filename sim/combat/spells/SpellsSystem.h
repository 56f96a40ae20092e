#pragma once
// SpellsSystem: position 27 of the battle's system list, a signal-only system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplySpell.h"

namespace Halvrek::Systems {

class SpellsSystem : public SimKit::SignalOnlySystem,
                     public ISignalApplySpell {
public:
    static constexpr SystemId Id = SystemId::SpellsSystem;
    // Its reactions to these signals join with its rules; until then they do nothing.
    void ApplySpell(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/, HandCard /*handCard*/, SimKit::FixedVector3 /*targetPosition*/) override {}
};

}  // namespace Halvrek::Systems
