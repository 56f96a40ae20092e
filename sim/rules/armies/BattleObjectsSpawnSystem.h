#pragma once
// BattleObjectsSpawnSystem: puts the fixed objects of the map into a new battle. The capture flags are
// placed (one per flag of the map settings, then OnFlagsSpawned); the endless-deck portals and towers
// and the map's neutral auras are not written yet, so those two signals do nothing.
#include "platform/simkit/Frame.h"
#include "sim/rules/settings/MapSettings.h"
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
    void SpawnEndlessDeckObjects(SimKit::Frame& /*frame*/) override {}
    void SpawnMapAuras(SimKit::Frame& /*frame*/) override {}

    // The entity's EntityTransform: the point's position, its Euler angles as a rotation.
    static void SetPositionAndRotation(SimKit::Frame& frame, SimKit::EntityHandle entity, const MapSettings::PointWithRotation& point);
};

}  // namespace Halvrek::Systems
