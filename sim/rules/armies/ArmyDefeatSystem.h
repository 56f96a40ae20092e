#pragma once
// ArmyDefeatSystem: position 46 of the battle's system list, a filtered system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplySpell.h"
#include "sim/schema/frame/signals/ISignalCheckArmyDefeated.h"
#include "sim/schema/frame/signals/ISignalSpawnSquadFromHand.h"

namespace Halvrek::Systems {

class ArmyDefeatSystem : public SimKit::FilteredSystem<PendingFilter>,
                         public ISignalSpawnSquadFromHand,
                         public ISignalApplySpell,
                         public ISignalCheckArmyDefeated {
public:
    static constexpr SystemId Id = SystemId::ArmyDefeatSystem;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void SpawnSquadFromHand(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/, HandCard /*handCard*/, SimKit::FrameBool /*hasTargetPosition*/, SimKit::FixedVector3 /*targetPosition*/, SimKit::EntityHandle /*targetSquadEntity*/) override {}
    void ApplySpell(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/, HandCard /*handCard*/, SimKit::FixedVector3 /*targetPosition*/) override {}
    void CheckArmyDefeated(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/, SimKit::FixedPoint /*delayDefeated*/) override {}
};

}  // namespace Halvrek::Systems
