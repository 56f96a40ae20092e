#pragma once
// Adds and removes the factor entries that perks, auras and spells keep on a troop's units and squad.
// Every operation does nothing for an entity that no longer exists; isRevert removes one entry equal
// to the factor instead of appending one.
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/UnitAttack.h"

namespace Halvrek::Systems {

class MultipliersHelper {
public:
    // On every entity of the troop (a squad's units, or the troop itself) that has a UnitAttack.
    static void ApplyAttackDamageMultiplierToTroop(SimKit::Frame& frame, SimKit::EntityHandle troop, SimKit::FixedPoint multiplier,
                                                   bool isRevert);
    static void ApplyAttackSpeedMultiplierToTroop(SimKit::Frame& frame, SimKit::EntityHandle troop, SimKit::FixedPoint multiplier,
                                                  UnitAttack::MultiplierApplyType applyType, bool isRevert);
    // The squad's view distance (when it has a SquadAttack), then every body's ranged reach.
    static void ApplyRangeAttackMaxDistanceMultiplierToTroop(SimKit::Frame& frame, SimKit::EntityHandle troop,
                                                             SimKit::FixedPoint multiplier, bool isRevert);
    // Only for an entity with a SquadMotor. The ignore-slowdown perk is asked first, always; a
    // slowdown (at most 1.0) it ignores, or ignored when it started, is neither added nor removed.
    // owner: the source of the factor (none for perks, whose factors are never ignored).
    static void ApplyMoveSpeedMultiplierToTroop(SimKit::Frame& frame, SimKit::EntityHandle target, SimKit::EntityHandle owner,
                                                SimKit::FixedPoint multiplier, bool isRevert);
};

}  // namespace Halvrek::Systems
