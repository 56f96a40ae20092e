/*
 * Finds entities by walking filtered components, testing side and state, and comparing
 * straight-line distances. The aura searches share one course: take the owner's team, leave out
 * the owner's side of the search, test the side the holder asks for, then compare the distance
 * with the holder's radius times a multiplier. The potential-target tests run those same searches
 * with a wider multiplier and reduce the result to yes or no. Nothing here writes to a component.
 */
#include "sim/combat/damage/FindTargetHelper.h"

#include <algorithm>

#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/UnitAttack.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

namespace {

// Ally means whatever the aura's team cannot attack, so Enemy and Ally split the field with no
// overlap and no gap. A value outside the three cases matches nobody.
bool SidePasses(const Team& auraTeam, const Team& targetTeam, const AuraHolder& holder) {
    const bool mayAttack = auraTeam.CanAttack(targetTeam);
    switch (holder.Targets) {
        case AuraTarget::Any: return true;
        case AuraTarget::Enemy: return mayAttack;
        case AuraTarget::Ally: return !mayAttack;
    }
    return false;
}

// The extra component types narrow the walk; with none given, any body with a team and a transform
// is considered. The whole troop of the owner is left out, not just the owner. An owner without a
// Team gets an empty result.
template <class... TComponents>
std::vector<EntityHandle> AuraBodies(Frame& frame, EntityHandle owner, FixedVector3 position, const AuraHolder& holder,
                                     FixedPoint radiusMultiplier, bool findOnlyFirst) {
    std::vector<EntityHandle> result;
    const Team* ownTeam = frame.TryGetPointer<Team>(owner);
    if (ownTeam == nullptr) return result;
    // Copied, so the walk does not lean on a pointer into component storage.
    const Team team = *ownTeam;
    const std::vector<EntityHandle> own = TroopHelper::GetTroopEntities(frame, owner);
    for (auto& f : frame.Filter<TComponents..., Body, Team, SimKit::EntityTransform>()) {
        if (std::find(own.begin(), own.end(), f.Entity) != own.end() || !f.template Get<Body>()->IsAlive()) continue;
        if (!FindTargetHelper::CanApplyToUnit(position, f.template Get<SimKit::EntityTransform>()->Position, team, *f.template Get<Team>(),
                                              holder, radiusMultiplier))
            continue;
        result.push_back(f.Entity);
        if (findOnlyFirst) break;
    }
    return result;
}

}  // namespace

// Measures on the ground plane from the troop's own position, so height does not count. A troop
// exactly at the radius is included. The result keeps the order of the walk and is not sorted by
// distance, which is why the distance is handed back with it.
std::vector<FindTargetHelper::TargetData> FindTargetHelper::GetTargetsWithDistancesInRadius(Frame& frame, EntityHandle selfEntity,
                                                                                             const Team& selfTeam,
                                                                                             SimKit::FixedVector2 position,
                                                                                             FixedPoint radius) {
    std::vector<TargetData> result;
    for (auto& f : frame.Filter<Troop, Team>()) {
        if (!f.Get<Troop>()->IsVisible || f.Entity == selfEntity) continue;
        if (!selfTeam.CanAttack(*f.Get<Team>()) || !TroopHelper::TroopIsAlive(frame, f.Entity)) continue;
        const FixedPoint d = SimKit::FixedVector2::Distance(position, f.Get<Troop>()->Position.XZ());
        if (d <= radius) result.push_back({f.Entity, d});
    }
    return result;
}

// The best distance starts at the radius and must be beaten, so a body exactly at the radius is
// not found, and of two equally near bodies the first one stays. With a radius of 5 and bodies at
// 5, 4 and 4, the first at 4 is returned.
bool FindTargetHelper::TryGetNearTargetBody(Frame& frame, FixedVector3 position, FixedPoint radius, int32_t targetTeamId,
                                            bool ignoreBerserk, EntityHandle& targetEntity) {
    targetEntity = EntityHandle{};
    bool found = false;
    FixedPoint best = radius;
    for (auto& f : frame.Filter<Body, Team, SimKit::EntityTransform>()) {
        if (!f.Get<Body>()->IsAlive()) continue;
        const Team* team = f.Get<Team>();
        // With ignoreBerserk set, just the target team counts. Without it, berserk bodies of other
        // teams qualify too.
        if (team->ID != targetTeamId && (ignoreBerserk || !team->IsBerserk)) continue;
        const FixedPoint d = FixedVector3::Distance(position, f.Get<SimKit::EntityTransform>()->Position);
        if (d < best) {
            best = d;
            targetEntity = f.Entity;
            found = true;
        }
    }
    return found;
}

// Two distances are at work: the one from center limits the choice, the one from previousPosition
// ranks it. Of two allowed bodies 3 and 7 away from the previous position, the one at 7 is taken.
EntityHandle FindTargetHelper::GetBodyAtMaxDistanceFromPreviousInRadius(Frame& frame, FixedVector3 center, FixedPoint radius,
                                                                        int32_t targetTeamId, FixedVector3 previousPosition,
                                                                        const std::vector<EntityHandle>& excludedEntities) {
    EntityHandle taken{};
    FixedPoint best = FixedPoint::Zero;
    for (auto& f : frame.Filter<Body, Team, SimKit::EntityTransform>()) {
        if (std::find(excludedEntities.begin(), excludedEntities.end(), f.Entity) != excludedEntities.end()) continue;
        if (!f.Get<Body>()->IsAlive()) continue;
        if (f.Get<Team>()->ID != targetTeamId && !f.Get<Team>()->IsBerserk) continue;
        const FixedVector3 p = f.Get<SimKit::EntityTransform>()->Position;
        if (FixedVector3::Distance(center, p) > radius) continue;
        const FixedPoint d = FixedVector3::Distance(previousPosition, p);
        // Strictly greater than a start of zero, so a body standing exactly on the previous
        // position is not chosen. If nothing qualifies, the default handle is returned.
        if (d > best) {
            best = d;
            taken = f.Entity;
        }
    }
    return taken;
}

// Tests side and reach but not health, which the body search checks before calling. A radius of 4
// with a multiplier of 1.5 reaches 6, so a target at 5 passes there and fails at a multiplier of
// 1.
bool FindTargetHelper::CanApplyToUnit(FixedVector3 auraPosition, FixedVector3 targetPosition, const Team& auraTeam, const Team& targetTeam,
                                      const AuraHolder& holder, FixedPoint radiusMultiplier) {
    if (!SidePasses(auraTeam, targetTeam, holder)) return false;
    return FixedVector3::Distance(auraPosition, targetPosition) <= radiusMultiplier * holder.Radius;
}

// One member within reach is enough for the whole troop. The side is tested first, which spares
// building the member list for troops that cannot qualify.
bool FindTargetHelper::CanApplyToTroop(Frame& frame, FixedVector3 auraPosition, EntityHandle targetEntity, const Team& auraTeam,
                                       const Team& targetTeam, const AuraHolder& holder, FixedPoint radiusMultiplier) {
    if (!SidePasses(auraTeam, targetTeam, holder)) return false;
    const FixedPoint reach = radiusMultiplier * holder.Radius;
    for (const EntityHandle e : TroopHelper::GetTroopEntities(frame, targetEntity)) {
        const auto* t = frame.TryGetPointer<SimKit::EntityTransform>(e);
        // Members without a transform are passed over and do not rule out the rest.
        if (t != nullptr && FixedVector3::Distance(auraPosition, t->Position) <= reach) return true;
    }
    return false;
}

// Limits the walk to bodies that carry a UnitAttack.
std::vector<EntityHandle> FindTargetHelper::GetAuraTargetUnitAttacks(Frame& frame, EntityHandle owner, FixedVector3 position,
                                                                     const AuraHolder& holder, FixedPoint radiusMultiplier,
                                                                     bool findOnlyFirst) {
    return AuraBodies<UnitAttack>(frame, owner, position, holder, radiusMultiplier, findOnlyFirst);
}

bool FindTargetHelper::AuraHasPotentialTargetUnitAttacks(Frame& frame, EntityHandle owner, FixedVector3 position, const AuraHolder& holder) {
    return !GetAuraTargetUnitAttacks(frame, owner, position, holder, PotentialMargin, true).empty();
}

// The empty type list adds no further condition to the body walk.
std::vector<EntityHandle> FindTargetHelper::GetAuraTargetBodies(Frame& frame, EntityHandle owner, FixedVector3 position,
                                                                const AuraHolder& holder, FixedPoint radiusMultiplier, bool findOnlyFirst) {
    return AuraBodies<>(frame, owner, position, holder, radiusMultiplier, findOnlyFirst);
}

bool FindTargetHelper::AuraHasPotentialTargetBodies(Frame& frame, EntityHandle owner, FixedVector3 position, const AuraHolder& holder) {
    return !GetAuraTargetBodies(frame, owner, position, holder, PotentialMargin, true).empty();
}

// Leaves out an entity equal to owner, so a troop's own aura skips that troop when owner is the
// troop entity and not one of its units.
std::vector<EntityHandle> FindTargetHelper::GetAuraTargetTroops(Frame& frame, EntityHandle owner, FixedVector3 position,
                                                                const AuraHolder& holder, FixedPoint radiusMultiplier, bool findOnlyFirst) {
    std::vector<EntityHandle> result;
    const Team* ownTeam = frame.TryGetPointer<Team>(owner);
    if (ownTeam == nullptr) return result;
    const Team team = *ownTeam;
    // Candidates are gathered with a copy of their team first, so the member lookups of the reach
    // test happen outside the filter's walk.
    std::vector<std::pair<EntityHandle, Team>> troops;
    for (auto& f : frame.Filter<Troop, Team>()) {
        if (f.Entity != owner) troops.emplace_back(f.Entity, *f.Get<Team>());
    }
    for (const auto& [entity, targetTeam] : troops) {
        if (!CanApplyToTroop(frame, position, entity, team, targetTeam, holder, radiusMultiplier)) continue;
        result.push_back(entity);
        if (findOnlyFirst) break;
    }
    return result;
}

bool FindTargetHelper::AuraHasPotentialTargetTroops(Frame& frame, EntityHandle owner, FixedVector3 position, const AuraHolder& holder) {
    return !GetAuraTargetTroops(frame, owner, position, holder, PotentialMargin, true).empty();
}

// Uses the normal reach, then keeps the troops with a ranged attack in the order found.
std::vector<EntityHandle> FindTargetHelper::GetAuraRangedTargetTroops(Frame& frame, EntityHandle owner, FixedVector3 position,
                                                                      const AuraHolder& holder) {
    std::vector<EntityHandle> result;
    for (const EntityHandle e : GetAuraTargetTroops(frame, owner, position, holder)) {
        if (TroopHelper::TroopHasRangedAttack(frame, e)) result.push_back(e);
    }
    return result;
}

bool FindTargetHelper::AuraHasPotentialTargetRangedTroops(Frame& frame, EntityHandle owner, FixedVector3 position, const AuraHolder& holder) {
    // The search may not stop at its first hit here: that troop could be without a ranged attack
    // while a later one has it. The early exit comes in this loop instead.
    for (const EntityHandle e : GetAuraTargetTroops(frame, owner, position, holder, PotentialMargin, false)) {
        if (TroopHelper::TroopHasRangedAttack(frame, e)) return true;
    }
    return false;
}

}  // namespace Halvrek::Systems
