#pragma once
// TrapsSystem: position 68 of the battle's system list, a filtered system. Builds a trap where the
// trap spell was cast (a hidden troop of the caster's side unless placed on a flag), reloads it after
// it fires, wears it down over its lifetime and removes it when it dies or its time is up.
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Trap.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalOnTakeDamage.h"
#include "sim/schema/frame/signals/ISignalSpawnTrap.h"
#include "sim/schema/frame/signals/ISignalTrapTriggered.h"

namespace Halvrek::Systems {

using TrapsFilter = SimKit::Filter<Trap, Troop, Body, Team>;

class TrapsSystem : public SimKit::FilteredSystem<TrapsFilter>,
                    public ISignalOnTakeDamage,
                    public ISignalSpawnTrap,
                    public ISignalTrapTriggered {
public:
    static constexpr SystemId Id = SystemId::TrapsSystem;
    // The army-defeat check after a trap is gone waits this long.
    static constexpr SimKit::FixedPoint DelayDefeated = SimKit::FixedPoint::FromRaw(32768);  // 0.5
    void Update(SimKit::Frame& frame, TrapsFilter& filter) override;
    void OnTakeDamage(SimKit::Frame& frame, SimKit::EntityHandle entityRef, SimKit::EntityHandle attackerEntityRef) override;
    void SpawnTrap(SimKit::Frame& frame, int32_t playerIndex, const BaseSpellCardSettings* settings, int32_t idGrade,
                   SimKit::FixedVector3 position, SimKit::FixedQuaternion rotation) override;
    void TrapTriggered(SimKit::Frame& frame, SimKit::EntityHandle entityRef) override;
};

}  // namespace Halvrek::Systems
