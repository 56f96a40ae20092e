#pragma once
// HealSystem: position 31 of the battle's system list, a signal-only system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalBodyHeal.h"

namespace Halvrek::Systems {

class HealSystem : public SimKit::SignalOnlySystem,
                   public ISignalBodyHeal {
public:
    static constexpr SystemId Id = SystemId::HealSystem;
    // Its reactions to these signals join with its rules; until then they do nothing.
    void BodyHeal(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*source*/, SimKit::EntityHandle /*target*/, SimKit::FixedPoint /*value*/) override {}
};

}  // namespace Halvrek::Systems
