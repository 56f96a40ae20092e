/*
 * Applies and takes back troop-wide factors for the perk rules. Damage factors go to each unit's
 * UnitAttack through UnitsOf, while move factors go once to the troop's SquadMotor and are
 * followed by a signal that refreshes the speed. A caller that added a factor must later remove
 * the same value, as nothing here remembers it.
 */
#include "sim/combat/perks/PerkTroops.h"

#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/signals/ISignalSquadUpdateMoveSpeed.h"

namespace Halvrek::Systems::PerkTroops {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

// Returns a copy, so callers can change the frame while looping. A squad without a valid list
// gives an empty result, not the squad itself, and so does an entity that no longer exists.
std::vector<EntityHandle> UnitsOf(Frame& frame, EntityHandle troop) {
    std::vector<EntityHandle> out;
    if (const Squad* squad = frame.TryGetPointer<Squad>(troop)) {
        const SimKit::FrameList<EntityHandle> units = frame.ResolveList(squad->UnitsPtr);
        if (units.IsValid()) {
            for (int32_t i = 0; i < units.Count(); ++i) out.push_back(units.Get(i));
        }
    } else if (frame.Exists(troop)) {
        out.push_back(troop);
    }
    return out;
}

void AddDamageFactor(Frame& frame, EntityHandle troop, FixedPoint factor) {
    for (const EntityHandle unit : UnitsOf(frame, troop)) {
        // Units without a UnitAttack are passed over.
        if (UnitAttack* attack = frame.TryGetPointer<UnitAttack>(unit)) attack->AddDamageMultiplier(frame, factor);
    }
}

void RemoveDamageFactor(Frame& frame, EntityHandle troop, FixedPoint factor) {
    for (const EntityHandle unit : UnitsOf(frame, troop)) {
        if (UnitAttack* attack = frame.TryGetPointer<UnitAttack>(unit)) attack->RemoveDamageMultiplier(frame, factor);
    }
}

bool AddMoveFactor(Frame& frame, EntityHandle troop, FixedPoint factor) {
    SquadMotor* motor = frame.TryGetPointer<SquadMotor>(troop);
    if (motor == nullptr) return false;
    motor->AddSpeedMultiplier(frame, factor);
    // The motor recomputes the squad's and its units' speed: the factor on the list alone moves nobody faster.
    frame.Signals().Raise(&ISignalSquadUpdateMoveSpeed::SquadUpdateMoveSpeed, troop);
    return true;
}

bool RemoveMoveFactor(Frame& frame, EntityHandle troop, FixedPoint factor) {
    SquadMotor* motor = frame.TryGetPointer<SquadMotor>(troop);
    if (motor == nullptr) return false;
    motor->RemoveSpeedMultiplier(frame, factor);
    // Needed here as well, or the troop would keep the speed computed with the removed factor.
    frame.Signals().Raise(&ISignalSquadUpdateMoveSpeed::SquadUpdateMoveSpeed, troop);
    return true;
}

}  // namespace Halvrek::Systems::PerkTroops
