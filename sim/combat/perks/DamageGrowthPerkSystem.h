#pragma once
// DamageGrowthPerkSystem: position 84 of the battle's system list, a filtered system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyDamageGrowthPerk.h"
#include "sim/schema/frame/signals/ISignalUnitOnEnterAttackState.h"
#include "sim/schema/frame/signals/ISignalUnitOnExitAttackState.h"

namespace Halvrek::Systems {

class DamageGrowthPerkSystem : public SimKit::FilteredSystem<PendingFilter>,
                               public ISignalUnitOnEnterAttackState,
                               public ISignalUnitOnExitAttackState,
                               public ISignalApplyDamageGrowthPerk {
public:
    static constexpr SystemId Id = SystemId::DamageGrowthPerkSystem;
    void ApplyDamageGrowthPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, DamageGrowthPerkContainer container) override;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void UnitOnEnterAttackState(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*unitEntityRef*/) override {}
    void UnitOnExitAttackState(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*unitEntityRef*/) override {}
};

}  // namespace Halvrek::Systems
