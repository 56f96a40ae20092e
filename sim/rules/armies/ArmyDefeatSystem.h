#pragma once
// ArmyDefeatSystem: an army is beaten when it has no combat troop on the map, no card left and no
// spell still acting. Keeps each army's IsDefeated, IsDefeatedConfirm (IsDefeated held for the delay
// its test was given) and IsLastAppliedCardSpell, which the battle modes' winner rules read.
#include "platform/simkit/FilteredSystem.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplySpell.h"
#include "sim/schema/frame/signals/ISignalCheckArmyDefeated.h"
#include "sim/schema/frame/signals/ISignalSpawnSquadFromHand.h"

namespace Halvrek::Systems {

struct ArmyDefeatFilter : SimKit::Filter<Army, Team> {};

class ArmyDefeatSystem : public SimKit::FilteredSystem<ArmyDefeatFilter>,
                         public ISignalSpawnSquadFromHand,
                         public ISignalApplySpell,
                         public ISignalCheckArmyDefeated {
public:
    static constexpr SystemId Id = SystemId::ArmyDefeatSystem;
    // The confirmation delay every raiser of CheckArmyDefeated passes (raw 32768).
    static constexpr SimKit::FixedPoint DelayDefeated = SimKit::FixedPoint::FromRaw(32768);

    // Counts the spell time and the confirmation delay down.
    void Update(SimKit::Frame& frame, ArmyDefeatFilter& filter) override;
    void SpawnSquadFromHand(SimKit::Frame& frame, int32_t playerIndex, HandCard handCard, SimKit::FrameBool hasTargetPosition,
                            SimKit::FixedVector3 targetPosition, SimKit::EntityHandle targetSquadEntity) override;
    void ApplySpell(SimKit::Frame& frame, int32_t playerIndex, HandCard handCard, SimKit::FixedVector3 targetPosition) override;
    void CheckArmyDefeated(SimKit::Frame& frame, int32_t playerIndex, SimKit::FixedPoint delayDefeated) override;
};

}  // namespace Halvrek::Systems
