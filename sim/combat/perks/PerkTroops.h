#pragma once
// Small operations the perk rules share: the units of a squad, and the troop factor lists (a damage
// or move factor added to, or one equal entry removed from, every unit of a troop).
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"

namespace Halvrek::Systems::PerkTroops {

// The squad's Units now, in order; the entity itself for a troop that is not a squad.
[[nodiscard]] std::vector<SimKit::EntityHandle> UnitsOf(SimKit::Frame& frame, SimKit::EntityHandle troop);
void AddDamageFactor(SimKit::Frame& frame, SimKit::EntityHandle troop, SimKit::FixedPoint factor);
void RemoveDamageFactor(SimKit::Frame& frame, SimKit::EntityHandle troop, SimKit::FixedPoint factor);
// The squad motor's move factors; false when the troop has no squad motor.
bool AddMoveFactor(SimKit::Frame& frame, SimKit::EntityHandle troop, SimKit::FixedPoint factor);
bool RemoveMoveFactor(SimKit::Frame& frame, SimKit::EntityHandle troop, SimKit::FixedPoint factor);

}  // namespace Halvrek::Systems::PerkTroops
