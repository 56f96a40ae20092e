/*
 * Changes factor entries on a troop, with isRevert choosing between adding and removing. Attack
 * factors go onto the UnitAttack of every troop entity that has one, while the move factor goes
 * onto the squad's motor. Nothing here remembers what was added, so callers must pair each add
 * with one revert that passes the same factor; the perk systems keep flags in their components for
 * this.
 */
#include "sim/combat/damage/MultipliersHelper.h"

#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/SquadAttack.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/frame/signals/ISignalSquadUpdateMoveSpeed.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

// The entity list is read anew on each call, so a revert works on the units the troop has at that
// moment. Entities without a UnitAttack are skipped, not treated as an error.
void MultipliersHelper::ApplyAttackDamageMultiplierToTroop(Frame& frame, EntityHandle troop, FixedPoint multiplier, bool isRevert) {
    if (!frame.Exists(troop)) return;
    for (const EntityHandle e : TroopHelper::GetTroopEntities(frame, troop)) {
        UnitAttack* attack = frame.TryGetPointer<UnitAttack>(e);
        if (attack == nullptr) continue;
        if (isRevert) {
            attack->RemoveDamageMultiplier(frame, multiplier);
        } else {
            attack->AddDamageMultiplier(frame, multiplier);
        }
    }
}

// applyType is passed on for both directions, so a revert has to name the same type as the add it
// undoes.
void MultipliersHelper::ApplyAttackSpeedMultiplierToTroop(Frame& frame, EntityHandle troop, FixedPoint multiplier,
                                                          UnitAttack::MultiplierApplyType applyType, bool isRevert) {
    if (!frame.Exists(troop)) return;
    for (const EntityHandle e : TroopHelper::GetTroopEntities(frame, troop)) {
        UnitAttack* attack = frame.TryGetPointer<UnitAttack>(e);
        if (attack == nullptr) continue;
        if (isRevert) {
            attack->RemoveSpeedMultiplier(frame, applyType, multiplier);
        } else {
            attack->AddSpeedMultiplier(frame, applyType, multiplier);
        }
    }
}

// Gives the squad's view distance the same factor as its units' maximum range, so the two grow and
// shrink together. A troop without SquadAttack still has its units changed.
void MultipliersHelper::ApplyRangeAttackMaxDistanceMultiplierToTroop(Frame& frame, EntityHandle troop, FixedPoint multiplier,
                                                                     bool isRevert) {
    if (!frame.Exists(troop)) return;
    if (SquadAttack* squadAttack = frame.TryGetPointer<SquadAttack>(troop); squadAttack != nullptr) {
        if (isRevert) {
            squadAttack->RemoveViewDistanceMultiplier(frame, multiplier);
        } else {
            squadAttack->AddViewDistanceMultiplier(frame, multiplier);
        }
    }
    for (const EntityHandle e : TroopHelper::GetTroopEntities(frame, troop)) {
        UnitAttack* attack = frame.TryGetPointer<UnitAttack>(e);
        if (attack == nullptr) continue;
        if (isRevert) {
            attack->RemoveRangeMaxDistanceMultiplier(frame, multiplier);
        } else {
            attack->AddRangeMaxDistanceMultiplier(frame, multiplier);
        }
    }
}

void MultipliersHelper::ApplyMoveSpeedMultiplierToTroop(Frame& frame, EntityHandle target, EntityHandle /*owner*/, FixedPoint multiplier,
                                                        bool isRevert) {
    if (!frame.Exists(target)) return;
    SquadMotor* motor = frame.TryGetPointer<SquadMotor>(target);
    if (motor == nullptr) return;
    // The ignore-slowdown perk is asked here (with owner) once its rules exist.
    if (isRevert) {
        motor->RemoveSpeedMultiplier(frame, multiplier);
    } else {
        motor->AddSpeedMultiplier(frame, multiplier);
    }
    // Raised after either branch, so handlers of the signal find the motor's factors already
    // changed.
    frame.Signals().Raise(&ISignalSquadUpdateMoveSpeed::SquadUpdateMoveSpeed, target);
}

}  // namespace Halvrek::Systems
