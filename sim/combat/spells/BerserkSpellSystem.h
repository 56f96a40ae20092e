#pragma once
// BerserkSpellSystem: position 60 of the battle's system list, a filtered system.
// Turns the nearest enemy troop berserk for a while: it fights everyone, with the spell's grade
// factor in place of its own; the timer counts down every tick.
#include "platform/simkit/Frame.h"
#include "sim/rules/settings/BerserkSpellCardSettings.h"
#include "platform/simkit/ComponentSignals.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/TroopBerserk.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using BerserkSpellSystemFilter = SimKit::Filter<Troop, TroopBerserk>;

class BerserkSpellSystem : public SimKit::FilteredSystem<BerserkSpellSystemFilter>,
                           public SimKit::ISignalOnComponentAdded<TroopBerserk>,
                           public SimKit::ISignalOnComponentRemoved<TroopBerserk> {
public:
    static constexpr SystemId Id = SystemId::BerserkSpellSystem;
    void Update(SimKit::Frame& frame, BerserkSpellSystemFilter& filter) override;
    void OnAdded(SimKit::Frame& frame, SimKit::EntityHandle entity, TroopBerserk* component) override;
    void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, TroopBerserk* component) override;
    // Switches berserk on (or refreshes it) or off on a troop.
    static void SetBerserk(SimKit::Frame& frame, SimKit::EntityHandle troop, bool status, SimKit::FixedPoint duration, int32_t idGrade);
    static void Apply(SimKit::Frame& frame, int32_t playerIndex, const BerserkSpellCardSettings& settings, int32_t idGrade,
                      SimKit::FixedVector3 targetPosition);
};

}  // namespace Halvrek::Systems
