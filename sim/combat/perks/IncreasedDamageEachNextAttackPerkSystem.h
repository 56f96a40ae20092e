#pragma once
// IncreasedDamageEachNextAttackPerkSystem: position 107 of the battle's system list, a signal-only system. It puts its perk on a
// spawned squad; the perk modifiers of every hit count the attacks of its kind.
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
