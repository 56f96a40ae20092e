#pragma once
// FearSpellSystem: position 65 of the battle's system list, a filtered system.
// Frightens the enemy squads in the area (they flee away from the cast point) and places the fear
// aura; the fear counts down every tick.
#include "platform/simkit/Frame.h"
#include "sim/rules/settings/FearSpellCardSettings.h"
#include "sim/schema/components/SquadFearEffect.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using FearSpellSystemFilter = SimKit::Filter<SquadFearEffect>;

class FearSpellSystem : public SimKit::FilteredSystem<FearSpellSystemFilter> {
public:
    static constexpr SystemId Id = SystemId::FearSpellSystem;
    void Update(SimKit::Frame& frame, FearSpellSystemFilter& filter) override;
    // Frightens a squad, or restarts the fear of one already afraid.
    static void SetFear(SimKit::Frame& frame, SimKit::EntityHandle squad, SimKit::FixedPoint duration, SimKit::FixedVector3 direction);
    static void Apply(SimKit::Frame& frame, int32_t playerIndex, const FearSpellCardSettings& settings, int32_t idGrade,
                      SimKit::FixedVector3 targetPosition);
};

}  // namespace Halvrek::Systems
