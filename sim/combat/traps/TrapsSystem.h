#pragma once
// TrapsSystem: position 68 of the battle's system list, a filtered system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalOnTakeDamage.h"
#include "sim/schema/frame/signals/ISignalSpawnTrap.h"
#include "sim/schema/frame/signals/ISignalTrapTriggered.h"

namespace Halvrek::Systems {

class TrapsSystem : public SimKit::FilteredSystem<PendingFilter>,
                    public ISignalOnTakeDamage,
                    public ISignalSpawnTrap,
                    public ISignalTrapTriggered {
public:
    static constexpr SystemId Id = SystemId::TrapsSystem;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void OnTakeDamage(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entityRef*/, SimKit::EntityHandle /*attackerEntityRef*/) override {}
    void SpawnTrap(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/, const BaseSpellCardSettings* /*settings*/, int32_t /*idGrade*/, SimKit::FixedVector3 /*position*/, SimKit::FixedQuaternion /*rotation*/) override {}
    void TrapTriggered(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entityRef*/) override {}
};

}  // namespace Halvrek::Systems
