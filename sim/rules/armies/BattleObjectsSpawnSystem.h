#pragma once
// BattleObjectsSpawnSystem: position 12 of the battle's system list, a signal-only system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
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
    // Its reactions to these signals join with its rules; until then they do nothing.
    void SpawnFlags(SimKit::Frame& /*frame*/) override {}
    void SpawnEndlessDeckObjects(SimKit::Frame& /*frame*/) override {}
    void SpawnMapAuras(SimKit::Frame& /*frame*/) override {}
};

}  // namespace Halvrek::Systems
