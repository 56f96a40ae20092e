#pragma once
// Queries over the squads of a frame for the give-way rule, the tutorial, perks, spells and the state
// machines. None changes the frame, except that TryGetRandomSquad draws from the frame's random source.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"

namespace Halvrek::Systems {

class SquadCardSettings;

class SquadHelper {
public:
    [[nodiscard]] static std::vector<SimKit::EntityHandle> GetSquadEntities(SimKit::Frame& frame, int32_t allyTeamId, bool isAlly,
                                                                            bool ignoreBerserk, bool onlyVisible);
    [[nodiscard]] static std::vector<SimKit::EntityHandle> GetSquadEntitiesInRadius(SimKit::Frame& frame,
                                                                                    SimKit::FixedVector3 position,
                                                                                    SimKit::FixedPoint radius, int32_t allyTeamId,
                                                                                    bool isAlly, bool ignoreBerserk,
                                                                                    bool onlyVisible);
    static bool TryGetSquadUnits(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, std::vector<SimKit::EntityHandle>& unitEntities);
    // One draw in [0, count); none and no draw when the team has no living squad.
    static bool TryGetRandomSquad(SimKit::Frame& frame, int32_t allyIdTeam, SimKit::EntityHandle& squadEntity);
    [[nodiscard]] static std::vector<std::string> GetOpponentSceneSquadCodes(SimKit::Frame& frame, int32_t allyIdTeam);
    static bool TryGetNearSquadInRadius(SimKit::Frame& frame, int32_t allyTeamId, SimKit::FixedVector3 position,
                                        SimKit::FixedPoint radius, SimKit::EntityHandle& entity);
    // The last troop of the team (other than currentSquadIndex) that is closer than the running limit
    // plus its radius; the limit shrinks to each match's distance.
    static bool TryGetNearSquadPositionInRadius(SimKit::Frame& frame, int32_t allyTeamId, int32_t currentSquadIndex,
                                                SimKit::FixedVector3 position, SimKit::FixedPoint radius,
                                                SimKit::FixedVector3& nearSquadPosition, SimKit::FixedPoint& nearSquadRadius);
    static bool TryGetAllySquadsInRadius(SimKit::Frame& frame, int32_t allyTeamId, int32_t currentSquadIndex,
                                         SimKit::FixedVector3 position, SimKit::FixedPoint radius,
                                         std::vector<SimKit::EntityHandle>& squads);
    static bool TryGetOpponentSquadsAtLeastOneUnitInRadius(SimKit::Frame& frame, int32_t allyTeamId, SimKit::FixedVector3 position,
                                                           SimKit::FixedPoint radius, std::vector<SimKit::EntityHandle>& entityRefs);
    [[nodiscard]] static std::vector<SimKit::EntityHandle> GetOpponentSquadsInMeleeAttack(SimKit::Frame& frame,
                                                                                          SimKit::EntityHandle squadEntity);
    [[nodiscard]] static bool IsSquadHasTargetAttackInViewRadius(SimKit::Frame& frame, SimKit::EntityHandle squadEntity);
    [[nodiscard]] static bool IsSquadInDiscomfortRadiusOfAnyOpponentSquad(SimKit::Frame& frame, SimKit::EntityHandle squadEntity);
    [[nodiscard]] static bool IsAtLeastOneUnitOfSquadOnFlag(SimKit::Frame& frame, SimKit::EntityHandle squadEntity);
    [[nodiscard]] static bool IsNoEnemySquads(SimKit::Frame& frame, int32_t allyTeamId);
    // The attacked troop's position for an attack order, the target for a movement order.
    static bool IsSquadHasOrderPosition(SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::FixedVector3& orderPosition);
    // The first main attack of the card: its distances, and whether it is ranged.
    static bool IsSquadRanged(SimKit::Frame& frame, const SquadCardSettings& settings, SimKit::FixedPoint& minDistance,
                              SimKit::FixedPoint& maxDistance);
};

}  // namespace Halvrek::Systems
