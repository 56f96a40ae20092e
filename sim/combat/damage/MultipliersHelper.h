#pragma once
// Adds and removes the factor entries that perks, auras and spells keep on a troop's units and squad.
// Every operation does nothing when the entity no longer exists; a revert removes one entry equal to
// the factor instead of adding one.
#include "platform/simkit/Frame.h"
#include "sim/schema/components/UnitAttack.h"

namespace Halvrek::Systems {

class MultipliersHelper {
public:
    static void ApplyAttackDamageMultiplierToTroop(SimKit::Frame& frame, SimKit::EntityHandle troop, SimKit::FixedPoint multiplier,
                                                   bool isRevert);
    static void ApplyAttackSpeedMultiplierToTroop(SimKit::Frame& frame, SimKit::EntityHandle troop, SimKit::FixedPoint multiplier,
                                                  UnitAttack::MultiplierApplyType applyType, bool isRevert);
    static void ApplyRangeAttackMaxDistanceMultiplierToTroop(SimKit::Frame& frame, SimKit::EntityHandle troop,
                                                             SimKit::FixedPoint multiplier, bool isRevert);
    // Only for a squad with a motor. owner is the source of a slowdown that a squad's perk may ignore.
    static void ApplyMoveSpeedMultiplierToTroop(SimKit::Frame& frame, SimKit::EntityHandle target, SimKit::EntityHandle owner,
                                                SimKit::FixedPoint multiplier, bool isRevert);
};

}  // namespace Halvrek::Systems
