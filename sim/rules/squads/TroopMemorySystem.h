#pragma once
// TroopMemorySystem: position 37 of the battle's system list, a filtered system. Remembers for every
// troop who hit it in the last 5 seconds of battle time (plus the length of any pause since).
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/TroopMemory.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalOnTakeDamage.h"

namespace Halvrek::Systems {

using TroopMemoryFilter = SimKit::Filter<TroopMemory, Team>;

class TroopMemorySystem : public SimKit::FilteredSystem<TroopMemoryFilter>,
                          public ISignalOnTakeDamage {
public:
    static constexpr SystemId Id = SystemId::TroopMemorySystem;
    static constexpr SimKit::FixedPoint MemoryLifetime = SimKit::FixedPoint::FromRaw(327680);  // 5 s

    // Drops records of attackers that are gone, older than the lifetime, or no longer attackable.
    void Update(SimKit::Frame& frame, TroopMemoryFilter& filter) override;
    // The attacker moves to the end of the damaged troop's memory with the current battle time.
    void OnTakeDamage(SimKit::Frame& frame, SimKit::EntityHandle entityRef, SimKit::EntityHandle attackerEntityRef) override;
    // Back from a pause: every record is shifted by the pause's length.
    void OnEnabled(SimKit::Frame& frame) override;
};

}  // namespace Halvrek::Systems
