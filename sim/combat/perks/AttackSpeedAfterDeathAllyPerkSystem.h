#pragma once
// AttackSpeedAfterDeathAllyPerkSystem: position 100 of the battle's system list, a filtered system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyAttackSpeedAfterDeathAllyPerk.h"
#include "sim/schema/frame/signals/ISignalUnitDead.h"

namespace Halvrek::Systems {

class AttackSpeedAfterDeathAllyPerkSystem : public SimKit::FilteredSystem<PendingFilter>,
                                            public ISignalUnitDead,
                                            public ISignalApplyAttackSpeedAfterDeathAllyPerk {
public:
    static constexpr SystemId Id = SystemId::AttackSpeedAfterDeathAllyPerkSystem;
    void ApplyAttackSpeedAfterDeathAllyPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, AttackSpeedAfterDeathAllyPerkContainer container) override;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void UnitDead(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*unitEntityRef*/, SimKit::EntityHandle /*squadOwnerEntityRef*/) override {}
};

}  // namespace Halvrek::Systems
