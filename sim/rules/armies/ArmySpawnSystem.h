#pragma once
// ArmySpawnSystem: position 13 of the battle's system list, a signal-only system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalSpawnArmy.h"
#include "sim/schema/frame/signals/ISignalSpawnSquadAtPoint.h"
#include "sim/schema/frame/signals/ISignalSpawnSquadFromHand.h"

namespace Halvrek::Systems {

class ArmySpawnSystem : public SimKit::SignalOnlySystem,
                        public ISignalSpawnArmy,
                        public ISignalSpawnSquadFromHand,
                        public ISignalSpawnSquadAtPoint {
public:
    static constexpr SystemId Id = SystemId::ArmySpawnSystem;
    // Its reactions to these signals join with its rules; until then they do nothing.
    void SpawnArmy(SimKit::Frame& /*frame*/, int32_t /*teamIndex*/, ArmySlotContainer /*container*/, SimKit::FixedPoint /*manaMultiplier*/) override {}
    void SpawnSquadFromHand(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/, HandCard /*handCard*/, SimKit::FrameBool /*hasTargetPosition*/, SimKit::FixedVector3 /*targetPosition*/, SimKit::EntityHandle /*targetSquadEntity*/) override {}
    void SpawnSquadAtPoint(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/, HandCard /*handCard*/, SimKit::FixedVector3 /*position*/, SimKit::FixedQuaternion /*rotation*/) override {}
};

}  // namespace Halvrek::Systems
