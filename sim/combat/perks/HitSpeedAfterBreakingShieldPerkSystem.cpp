/*
 * Turns the removal of a unit's shield into a lasting attack speed bonus, taking the value from
 * the perk on its troop.
 */
#include "sim/combat/perks/HitSpeedAfterBreakingShieldPerkSystem.h"

#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/HitSpeedAfterBreakingShieldPerk.h"
#include "sim/schema/components/UnitAttack.h"

namespace Halvrek::Systems {

// Runs on removal of the Shield component, whatever removed it. The perk is looked up on the troop
// but the attack on the unit itself, and without either nothing changes.
void HitSpeedAfterBreakingShieldPerkSystem::OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, Shield* /*shield*/) {
    SimKit::EntityHandle troop;
    if (!TroopHelper::TryGetTroopEntity(frame, entity, troop)) return;
    const HitSpeedAfterBreakingShieldPerk* perk = frame.TryGetPointer<HitSpeedAfterBreakingShieldPerk>(troop);
    UnitAttack* attack = frame.TryGetPointer<UnitAttack>(entity);
    if (perk == nullptr || attack == nullptr) return;
    // Only the unit whose shield broke, on every one of its attacks.
    attack->AddSpeedMultiplier(frame, UnitAttack::MultiplierApplyType::AllAttacks, perk->Percent);
}

}  // namespace Halvrek::Systems
