#pragma once
// Spawning inside the building zones of the player's portal: at the target clamped into the nearest
// zone, or at a random place of a random zone; facing the player's spawn direction.
#include <cstdint>
#include <vector>

#include "sim/rules/armies/BaseSquadSpawnController.h"
#include "sim/schema/components/BuildingZone.h"

namespace Halvrek::Systems {

class AtPointBuildingZoneSquadSpawnController : public BaseSquadSpawnController {
public:
    [[nodiscard]] PointWithRotation GetPoint(SimKit::Frame& frame, int32_t playerIndex, bool hasTargetPosition,
                                             SimKit::FixedVector3 targetPosition) const override;

    // The zones of the player's portal; empty without a portal or its SpawnHolder.
    [[nodiscard]] static std::vector<BuildingZone> GetZones(SimKit::Frame& frame, int32_t playerIndex);
    // The first zone whose clamp of the target is nearest to it (zones must not be empty).
    [[nodiscard]] static BuildingZone GetNearZoneByAbsolutDistance(SimKit::Frame& frame, const std::vector<BuildingZone>& zones,
                                                                   SimKit::FixedVector3 targetPosition);
};

}  // namespace Halvrek::Systems
