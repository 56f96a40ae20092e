/*
 * Switches a move speed factor on and off by watching the squad's movement order each tick. Update
 * compares the current order with the stored target, IsOrderRetreat judges the direction, and
 * StartStop keeps IsApplied in step with the factor on the motor. Losing the order, or getting a
 * new one that is no retreat, ends the bonus.
 */
#include "sim/combat/perks/AcceleratedRetreatPerkSystem.h"

#include "platform/simkit/FixedMath.h"
#include "sim/combat/damage/MultipliersHelper.h"
#include "sim/rules/squads/SquadBlackboardSetterSystem.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

bool AcceleratedRetreatPerkSystem::IsOrderRetreat(Frame& frame, EntityHandle squad, FixedVector3 target) {
    const Troop* troop = frame.TryGetPointer<Troop>(squad);
    const Team* team = frame.TryGetPointer<Team>(squad);
    if (troop == nullptr || team == nullptr) return false;
    const FixedVector3 home{FixedPoint::Zero, FixedPoint::Zero, team->ID == 0 ? -FixedPoint::One : FixedPoint::One};
    // For team 0 at the origin, a target at (1, 0, -2) is about 27 degrees off home and counts,
    // while (2, 0, -1) is about 63 degrees off and does not.
    const FixedPoint angle = FixedVector3::Angle((target - troop->Position).Normalized(), home);
    return RetreatAngle >= SimKit::FixedMath::Abs(angle);
}

void AcceleratedRetreatPerkSystem::StartStop(Frame& frame, EntityHandle squad, AcceleratedRetreatPerk& perk, bool start) {
    if (static_cast<bool>(perk.IsApplied) == start) return;
    perk.IsApplied = start;
    MultipliersHelper::ApplyMoveSpeedMultiplierToTroop(frame, squad, EntityHandle{}, perk.MoveSpeedMultiplier, !start);
}

void AcceleratedRetreatPerkSystem::Update(Frame& frame, AcceleratedRetreatPerkFilter& filter) {
    const EntityHandle squad = filter.Entity;
    AcceleratedRetreatPerk& perk = *filter.Get<AcceleratedRetreatPerk>();
    FixedVector3 target;
    const bool hasOrder = SquadBlackboardSetterSystem::TryGetMovementOrder(frame, squad, target);
    if (!perk.IsApplied) {
        if (!hasOrder || !IsOrderRetreat(frame, squad, target)) return;
        perk.OrderTargetPosition = target;
        StartStop(frame, squad, perk, true);
        return;
    }
    if (!hasOrder) {
        StartStop(frame, squad, perk, false);
        return;
    }
    // The angle depends on the squad's present position, which changes on the way, so judging the
    // same target again could end the bonus in mid-march.
    if (target == perk.OrderTargetPosition) return;  // a retreat once started is not judged again
    if (IsOrderRetreat(frame, squad, target)) {
        // The factor is already on the motor, so a further retreat order only replaces the stored
        // target.
        perk.OrderTargetPosition = target;
    } else {
        StartStop(frame, squad, perk, false);
    }
}

}  // namespace Halvrek::Systems
