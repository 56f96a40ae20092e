#pragma once
// BattleObjectsSpawnSystem: puts the fixed objects of the map into a new battle: the capture flags
// (one per flag of the map settings, then OnFlagsSpawned), each side's endless-deck portal and towers
// (team 0 first, each portal before its towers) and the map's neutral auras (as SpawnAuraScene signals).
#include <cstdint>
#include <vector>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/schema/assets/AssetRefEntityTemplate.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/LaneType.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalSpawnEndlessDeckObjects.h"
#include "sim/schema/frame/signals/ISignalSpawnFlags.h"
#include "sim/schema/frame/signals/ISignalSpawnMapAuras.h"

namespace Halvrek::Systems {

class BattleObjectsSpawnSystem : public SimKit::SignalOnlySystem,
                                 public ISignalSpawnFlags,
                                 public ISignalSpawnEndlessDeckObjects,
                                 public ISignalSpawnMapAuras {
public:
    static constexpr SystemId Id = SystemId::BattleObjectsSpawnSystem;
    void SpawnFlags(SimKit::Frame& frame) override;
    void SpawnEndlessDeckObjects(SimKit::Frame& frame) override;
    void SpawnMapAuras(SimKit::Frame& frame) override;

    // A portal or tower of the team at the building's point, with the health of its level (clamped
    // into the array); a tower's lane goes to its spawn holder, a portal's zones too (any other
    // building: lane none). None when the frame has no room for another entity.
    static SimKit::EntityHandle SpawnBattleBuilding(SimKit::Frame& frame, AssetRefEntityTemplate entityTemplate,
                                                    const MapSettings::PortalBuildingData& data, int32_t teamId,
                                                    int32_t level, AssetRefCardSettings card,
                                                    const std::vector<SimKit::FixedPoint>& healthPerLevel);
    static SimKit::EntityHandle SpawnBattleBuilding(SimKit::Frame& frame, AssetRefEntityTemplate entityTemplate,
                                                    const MapSettings::TowerBuildingData& data, int32_t teamId,
                                                    int32_t level, AssetRefCardSettings card,
                                                    const std::vector<SimKit::FixedPoint>& healthPerLevel);
    // The tower's attack from its tower card, scaled by the building grade of the level; a card that
    // is not a tower card or names no attack leaves the template's attack data.
    static void SetupTowerAttack(SimKit::Frame& frame, SimKit::EntityHandle tower, AssetRefCardSettings card, int32_t level);

private:
    static SimKit::EntityHandle SpawnBuilding(SimKit::Frame& frame, AssetRefEntityTemplate entityTemplate,
                                              const MapSettings::BaseBuildingData& data, LaneType lane,
                                              const std::vector<MapSettings::BuildingZones>* zones, int32_t teamId,
                                              int32_t level, AssetRefCardSettings card,
                                              const std::vector<SimKit::FixedPoint>& healthPerLevel);

    // The entity's EntityTransform: the point's position, its Euler angles as a rotation.
    static void SetPositionAndRotation(SimKit::Frame& frame, SimKit::EntityHandle entity, const MapSettings::PointWithRotation& point);
};

}  // namespace Halvrek::Systems
