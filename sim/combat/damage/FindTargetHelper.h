/*
 * Two families of static functions share this class. The strike searches take a plain radius and a
 * team, while the aura searches take an AuraHolder, which supplies both the radius and the side to
 * look for. Most aura searches come as a pair: one collects targets at the reach asked for, the
 * other says whether anything lies within the wider margin.
 */
#pragma once
// Stateless searches over the battlefield: attack targets of a troop, the body a strike reaches, the
// next jump of a chain, and what an aura reaches. Every search walks the frame's entities in entity
// order, which decides ties.
#include <vector>

#include "platform/simkit/Frame.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/Team.h"

namespace Halvrek::Systems {

// Holds no instance state, so the caller passes in whatever a search must remember, such as the
// bodies a chain has already struck.
class FindTargetHelper {
public:
    // Pairs a troop with its measured distance, so the caller can rank targets without measuring
    // again.
    struct TargetData {
        SimKit::EntityHandle Entity;
        SimKit::FixedPoint Distance;
    };

    [[nodiscard]] static std::vector<TargetData> GetTargetsWithDistancesInRadius(SimKit::Frame& frame, SimKit::EntityHandle selfEntity,
                                                                               const Team& selfTeam, SimKit::FixedVector2 position,
                                                                               SimKit::FixedPoint radius);
    // targetEntity is reset on entry, so after false it holds the default handle and not the
    // caller's earlier value.
    static bool TryGetNearTargetBody(SimKit::Frame& frame, SimKit::FixedVector3 position, SimKit::FixedPoint radius, int32_t targetTeamId,
                                     bool ignoreBerserk, SimKit::EntityHandle& targetEntity);
    // There is no separate success flag; the caller has to check the returned handle. A body that
    // must not be struck twice belongs in excludedEntities.
    [[nodiscard]] static SimKit::EntityHandle GetBodyAtMaxDistanceFromPreviousInRadius(
        SimKit::Frame& frame, SimKit::FixedVector3 center, SimKit::FixedPoint radius, int32_t targetTeamId,
        SimKit::FixedVector3 previousPosition, const std::vector<SimKit::EntityHandle>& excludedEntities);

    // With findOnlyFirst the result holds at most one entity, the first in the walk and not the
    // nearest.
    [[nodiscard]] static std::vector<SimKit::EntityHandle> GetAuraTargetUnitAttacks(SimKit::Frame& frame, SimKit::EntityHandle owner,
                                                                                  SimKit::FixedVector3 position, const AuraHolder& holder,
                                                                                  SimKit::FixedPoint radiusMultiplier = SimKit::FixedPoint::One,
                                                                                  bool findOnlyFirst = false);
    // True does not promise a target at the normal reach: with a radius of 4, one at 5 is enough.
    [[nodiscard]] static bool AuraHasPotentialTargetUnitAttacks(SimKit::Frame& frame, SimKit::EntityHandle owner,
                                                                SimKit::FixedVector3 position, const AuraHolder& holder);
    [[nodiscard]] static std::vector<SimKit::EntityHandle> GetAuraTargetBodies(SimKit::Frame& frame, SimKit::EntityHandle owner,
                                                                             SimKit::FixedVector3 position, const AuraHolder& holder,
                                                                             SimKit::FixedPoint radiusMultiplier = SimKit::FixedPoint::One,
                                                                             bool findOnlyFirst = false);
    [[nodiscard]] static bool AuraHasPotentialTargetBodies(SimKit::Frame& frame, SimKit::EntityHandle owner, SimKit::FixedVector3 position,
                                                           const AuraHolder& holder);
    // Returns troop entities, not their units; a troop appears once however many of its members
    // are in reach.
    [[nodiscard]] static std::vector<SimKit::EntityHandle> GetAuraTargetTroops(SimKit::Frame& frame, SimKit::EntityHandle owner,
                                                                             SimKit::FixedVector3 position, const AuraHolder& holder,
                                                                             SimKit::FixedPoint radiusMultiplier = SimKit::FixedPoint::One,
                                                                             bool findOnlyFirst = false);
    [[nodiscard]] static bool AuraHasPotentialTargetTroops(SimKit::Frame& frame, SimKit::EntityHandle owner, SimKit::FixedVector3 position,
                                                           const AuraHolder& holder);
    // Has no multiplier and no early stop, since the ranged test is applied to the finished list.
    [[nodiscard]] static std::vector<SimKit::EntityHandle> GetAuraRangedTargetTroops(SimKit::Frame& frame, SimKit::EntityHandle owner,
                                                                                   SimKit::FixedVector3 position, const AuraHolder& holder);
    [[nodiscard]] static bool AuraHasPotentialTargetRangedTroops(SimKit::Frame& frame, SimKit::EntityHandle owner,
                                                                 SimKit::FixedVector3 position, const AuraHolder& holder);

    // Works on positions and teams alone and needs no frame, so it can test a position no entity
    // stands on.
    [[nodiscard]] static bool CanApplyToUnit(SimKit::FixedVector3 auraPosition, SimKit::FixedVector3 targetPosition, const Team& auraTeam,
                                             const Team& targetTeam, const AuraHolder& holder, SimKit::FixedPoint radiusMultiplier);
    // Takes the troop entity and looks up its members itself, which makes it costlier per call
    // than the unit test.
    [[nodiscard]] static bool CanApplyToTroop(SimKit::Frame& frame, SimKit::FixedVector3 auraPosition, SimKit::EntityHandle targetEntity,
                                              const Team& auraTeam, const Team& targetTeam, const AuraHolder& holder,
                                              SimKit::FixedPoint radiusMultiplier);

    // The margin of the potential-target tests.
    static constexpr SimKit::FixedPoint PotentialMargin = SimKit::FixedPoint::FromRaw(98304);  // 1.5
};

}  // namespace Halvrek::Systems
