#pragma once
// DamageGrowthPerkSystem: position 84 of the battle's system list. A unit's damage factor grows
// while it stays in its attack state and is taken away 0.25 s after it leaves.
#include "platform/simkit/Frame.h"
#include "sim/schema/components/DamageGrowthPerk.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyDamageGrowthPerk.h"
#include "sim/schema/frame/signals/ISignalUnitOnEnterAttackState.h"
#include "sim/schema/frame/signals/ISignalUnitOnExitAttackState.h"

namespace Halvrek::Systems {

using DamageGrowthPerkFilter = SimKit::Filter<DamageGrowthPerk, UnitAttack>;

class DamageGrowthPerkSystem : public SimKit::FilteredSystem<DamageGrowthPerkFilter>,
                               public ISignalUnitOnEnterAttackState,
                               public ISignalUnitOnExitAttackState,
                               public ISignalApplyDamageGrowthPerk {
public:
    static constexpr SystemId Id = SystemId::DamageGrowthPerkSystem;
    void ApplyDamageGrowthPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, DamageGrowthPerkContainer container) override;
    void Update(SimKit::Frame& frame, DamageGrowthPerkFilter& filter) override;
    void UnitOnEnterAttackState(SimKit::Frame& frame, SimKit::EntityHandle unitEntityRef) override;
    void UnitOnExitAttackState(SimKit::Frame& frame, SimKit::EntityHandle unitEntityRef) override;
};

}  // namespace Halvrek::Systems
