#pragma once
// DamageGrowthPerkSystem: position 84 of the battle's system list, a filtered system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalUnitOnEnterAttackState.h"
#include "sim/schema/frame/signals/ISignalUnitOnExitAttackState.h"

namespace Halvrek::Systems {

class DamageGrowthPerkSystem : public SimKit::FilteredSystem<PendingFilter>,
                               public ISignalUnitOnEnterAttackState,
                               public ISignalUnitOnExitAttackState {
public:
    static constexpr SystemId Id = SystemId::DamageGrowthPerkSystem;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void UnitOnEnterAttackState(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*unitEntityRef*/) override {}
    void UnitOnExitAttackState(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*unitEntityRef*/) override {}
};

}  // namespace Halvrek::Systems
