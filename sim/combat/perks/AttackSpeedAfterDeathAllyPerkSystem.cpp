/*
 * A unit's death starts or extends an attack speed bonus on nearby squads of its team, and Update
 * ends the bonus when its time is up. Both sides work through IsApplied and TimeDisable in the
 * perk component, so overlapping deaths lengthen the bonus but do not stack it.
 */
#include "sim/combat/perks/AttackSpeedAfterDeathAllyPerkSystem.h"

#include <vector>

#include "platform/simkit/nav/EntityTransform.h"
#include "sim/combat/damage/MultipliersHelper.h"
#include "sim/rules/battle/Time.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedVector3;
using SimKit::Frame;

namespace {

// Shared by the add and the revert, which must name the same apply type to match.
constexpr auto MainAttack = UnitAttack::MultiplierApplyType::OnlyMainAttack;

}  // namespace

void AttackSpeedAfterDeathAllyPerkSystem::UnitDead(Frame& frame, EntityHandle unitEntityRef, EntityHandle squadOwnerEntityRef) {
    const Team* ownerTeam = frame.TryGetPointer<Team>(squadOwnerEntityRef);
    const auto* transform = frame.TryGetPointer<SimKit::EntityTransform>(unitEntityRef);
    // Without the owner's team or the unit's position there is nothing to compare squads against,
    // so no bonus starts.
    if (ownerTeam == nullptr || transform == nullptr) return;
    const int32_t teamId = ownerTeam->ID;
    const FixedVector3 deathPoint = transform->Position;  // measured on the ground (X/Z)
    // Chosen first, started after: starting changes attack lists, not the squads walked here.
    std::vector<EntityHandle> started;
    for (auto& f : frame.Filter<Troop, Squad, Team, AttackSpeedAfterDeathAllyPerk>()) {
        // The dead unit's own squad can qualify too, as long as it is still alive.
        if (!f.Get<Squad>()->IsAlive(frame) || f.Get<Team>()->ID != teamId) continue;
        const AttackSpeedAfterDeathAllyPerk* perk = f.Get<AttackSpeedAfterDeathAllyPerk>();
        // A squad at exactly Radius still counts.
        if (FixedVector3::GroundDistance(deathPoint, f.Get<Troop>()->Position) > perk->Radius) continue;
        started.push_back(f.Entity);
    }
    const SimKit::FixedPoint now = Time::GetCurrentTime(frame);
    for (const EntityHandle squad : started) {
        AttackSpeedAfterDeathAllyPerk* perk = frame.TryGetPointer<AttackSpeedAfterDeathAllyPerk>(squad);
        if (!perk->IsApplied) {
            MultipliersHelper::ApplyAttackSpeedMultiplierToTroop(frame, squad, perk->AttackSpeedMultiplier, MainAttack, false);
            perk->IsApplied = true;
        }
        // Set on every death in range, even when the factor is already there: with a Duration of
        // 4, deaths at 20 and 22 move the end from 24 to 26.
        perk->TimeDisable = now + perk->Duration;
    }
}

void AttackSpeedAfterDeathAllyPerkSystem::Update(Frame& frame, AttackSpeedAfterDeathAllyPerkFilter& filter) {
    AttackSpeedAfterDeathAllyPerk* perk = filter.Get<AttackSpeedAfterDeathAllyPerk>();
    if (!perk->IsApplied || Time::GetCurrentTime(frame) < perk->TimeDisable) return;
    MultipliersHelper::ApplyAttackSpeedMultiplierToTroop(frame, filter.Entity, perk->AttackSpeedMultiplier, MainAttack, true);
    perk->IsApplied = false;
}

}  // namespace Halvrek::Systems
