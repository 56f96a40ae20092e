#pragma once
// Queries over troops: squads (made of units) and single troops (commanders, towers, portals). A unit
// has no Troop of its own; the queries resolve it to its squad first.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/BuildingZone.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"

namespace Halvrek::Systems {

class AttackSettings;

class TroopHelper {
public:
    // The owning squad for a unit, otherwise the entity itself.
    [[nodiscard]] static SimKit::EntityHandle GetTroopEntity(SimKit::Frame& frame, SimKit::EntityHandle entity);
    static bool TryGetTroopEntity(SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::EntityHandle& troopEntity);
    // The troop of the entity (a unit resolved to its squad); GetTroop logs when there is none.
    [[nodiscard]] static Troop GetTroop(SimKit::Frame& frame, SimKit::EntityHandle entity);
    static bool TryGetTroop(SimKit::Frame& frame, SimKit::EntityHandle entity, Troop& troop);
    // Group: the squad has units; Single: its body is alive; no Troop: false.
    [[nodiscard]] static bool TroopIsAlive(SimKit::Frame& frame, SimKit::EntityHandle entity);
    // Group: a copy of the unit list; Single: the entity alone; no Troop: empty.
    [[nodiscard]] static std::vector<SimKit::EntityHandle> GetTroopEntities(SimKit::Frame& frame, SimKit::EntityHandle entity);
    // Group: Position + the first unit's velocity x time; Single: Position.
    [[nodiscard]] static SimKit::FixedVector3 GetTroopEstimatedPosition(SimKit::Frame& frame, SimKit::EntityHandle entity,
                                                                        SimKit::FixedPoint time);
    // Group: a unit drawn with the frame's random source; Single: the troop itself.
    static bool TryGetRandomBodyEntity(SimKit::Frame& frame, SimKit::EntityHandle troopEntity, SimKit::EntityHandle& bodyEntity);
    // The first ranged attack over the troop's bodies and their attack lists, in order.
    static bool TryGetRangedAttack(SimKit::Frame& frame, SimKit::EntityHandle entity, const AttackSettings*& attackSettings);
    [[nodiscard]] static bool TroopHasRangedAttack(SimKit::Frame& frame, SimKit::EntityHandle entity);
    static bool TryGetRangedAttackMaxDistance(SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::FixedPoint& maxDistance);

    // Living troops of the own side (isAlly) or the other side, by team id.
    [[nodiscard]] static std::vector<SimKit::EntityHandle> GetEntities(SimKit::Frame& frame, int32_t allyTeamId, bool isAlly,
                                                                       bool ignoreBerserk, bool onlyVisible);
    // Every living, visible troop of another team id with a copy of its Troop, in entity order.
    [[nodiscard]] static std::vector<std::pair<SimKit::EntityHandle, Troop>> GetOpponentTroops(SimKit::Frame& frame,
                                                                                               int32_t allyTeamId);
    // A living troop other than selfEntity that selfTeam may attack, within radius of the ground point.
    [[nodiscard]] static bool HasOpponentTroopInRadius(SimKit::Frame& frame, SimKit::EntityHandle selfEntity, const Team& selfTeam,
                                                       SimKit::FixedVector3 position, SimKit::FixedPoint radius,
                                                       bool ignoreInvisible);
    // The same for a troop of another team id, or of any team when it is berserk.
    [[nodiscard]] static bool HasOpponentTroopInRadius(SimKit::Frame& frame, int32_t allyTeamId, SimKit::FixedVector3 position,
                                                       SimKit::FixedPoint radius, bool ignoreInvisible);
    // The nearest troop of another team id strictly closer than radius (the first on ties).
    static bool TryGetNearOpponentTroopInRadius(SimKit::Frame& frame, int32_t allyTeamId, SimKit::FixedVector3 position,
                                                SimKit::FixedPoint radius, bool ignoreBuildings, SimKit::EntityHandle& entityRef);
    // The nearest troop of another team id at any distance, else the opposing team's first static spawn
    // point; false (and the zero vector) when there is neither.
    static bool GetNearOpponentTroopOrSpawnPoint(SimKit::Frame& frame, int32_t allyTeamId, SimKit::FixedVector3 position,
                                                 SimKit::FixedVector3& point);
    // The same answer, shared between callers asking the same question while a shared search is open
    // and the frame's structure has not moved (every unit of a squad asks it for its squad each tick).
    // Only a system that writes no troop position or team while it runs may open one.
    static bool SharedNearOpponentTroopOrSpawnPoint(SimKit::Frame& frame, int32_t allyTeamId, SimKit::FixedVector3 position,
                                                    SimKit::FixedVector3& point);
    static void OpenSharedNearOpponentSearch(SimKit::Frame& frame);
    static void CloseSharedNearOpponentSearch(SimKit::Frame& frame);
    [[nodiscard]] static bool IsAllTroopsOfTheSameTeam(SimKit::Frame& frame, const std::vector<SimKit::EntityHandle>& entities);
    [[nodiscard]] static std::vector<SimKit::EntityHandle> GetOpponentTroopsInZones(SimKit::Frame& frame,
                                                                                    const std::vector<BuildingZone>& zones,
                                                                                    int32_t allyTeamId, bool onlyVisible,
                                                                                    SimKit::FixedPoint maxDistanceFromZone);
    // Among living troops of the team with this card code, the one at indexOrder (the last when fewer).
    static bool TryGetSquadEntity(SimKit::Frame& frame, int32_t allyTeamId, std::string_view code, int32_t indexOrder,
                                  SimKit::EntityHandle& entityRef);
};

}  // namespace Halvrek::Systems
