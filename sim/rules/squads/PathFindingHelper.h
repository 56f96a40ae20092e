#pragma once
// Navigation helpers of squads and units: the squad's radius from its formation, the map's
// navigation mesh and agent configuration that fit a squad or a unit, slot positions and the
// avoidance priority of a speed.
#include <cstdint>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/FixedVector2.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "platform/simkit/nav/SimNavAgentConfigRef.h"
#include "platform/simkit/nav/SimNavMeshRef.h"
#include "sim/rules/settings/MapSettings.h"

namespace Halvrek::Systems {

class PathFindingHelper {
public:
    enum class PathFindingType : int32_t { Squad = 0, Unit = 1 };

    // Farthest live unit slot from the head plus the unit radius twice, at least the card's
    // UnitNavAgentRadius; 0 without Troop or Squad.
    [[nodiscard]] static SimKit::FixedPoint CalculateSquadRadius(SimKit::Frame& frame, SimKit::EntityHandle squad);
    [[nodiscard]] static SimKit::FixedVector3 CalculateUnitPosition(const SimKit::EntityTransform& transform,
                                                                    SimKit::FixedVector2 formation) {
        return CalculateUnitPosition(transform.Position, transform.Rotation, formation);
    }
    // position + rotation * (formation.X, 0, formation.Y)
    [[nodiscard]] static SimKit::FixedVector3 CalculateUnitPosition(SimKit::FixedVector3 position, SimKit::FixedQuaternion rotation,
                                                                    SimKit::FixedVector2 formation);

    static void SetNavMeshSettingsToSquad(SimKit::Frame& frame, SimKit::EntityHandle squad);
    static void SetNavMeshSettingsToUnit(SimKit::Frame& frame, SimKit::EntityHandle unit);
    [[nodiscard]] static SimKit::SimNavAgentConfigRef GetNavMeshAgentConfigById(SimKit::Frame& frame, const MapSettings& map,
                                                                                PathFindingType type, int32_t index);
    // The mesh whose minimum agent radius is nearest to radius (the larger from the midpoint on).
    [[nodiscard]] static SimKit::SimNavMeshRef FindNavMesh(SimKit::Frame& frame, SimKit::FixedPoint radius,
                                                           PathFindingType type, int32_t& id);
    // floor(99 * clamp(speed / 30, 0, 1)): faster squads keep their course against slower ones.
    [[nodiscard]] static uint8_t AvoidancePriority(SimKit::FixedPoint speed);
};

}  // namespace Halvrek::Systems
