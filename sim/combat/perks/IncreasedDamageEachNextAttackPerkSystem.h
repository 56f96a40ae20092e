#pragma once
// IncreasedDamageEachNextAttackPerkSystem: position 107 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyIncreasedDamageEachNextAttackPerk.h"

namespace Halvrek::Systems {

class IncreasedDamageEachNextAttackPerkSystem : public SimKit::SignalOnlySystem,
                                                public ISignalApplyIncreasedDamageEachNextAttackPerk {
public:
    static constexpr SystemId Id = SystemId::IncreasedDamageEachNextAttackPerkSystem;
    void ApplyIncreasedDamageEachNextAttackPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, IncreasedDamageEachNextAttackPerkContainer container) override;
};

}  // namespace Halvrek::Systems
