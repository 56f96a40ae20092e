#pragma once
// SquadSystem: position 32 of the battle's system list, a signal-only system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalOnApplyBerserk.h"
#include "sim/schema/frame/signals/ISignalOnApplyFear.h"

namespace Halvrek::Systems {

class SquadSystem : public SimKit::SignalOnlySystem,
                    public ISignalOnApplyBerserk,
                    public ISignalOnApplyFear {
public:
    static constexpr SystemId Id = SystemId::SquadSystem;
    // Its reactions to these signals join with its rules; until then they do nothing.
    void OnApplyBerserk(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entityRef*/) override {}
    void OnApplyFear(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entityRef*/) override {}
};

}  // namespace Halvrek::Systems
