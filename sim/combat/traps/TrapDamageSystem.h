#pragma once
// TrapDamageSystem: position 69 of the battle's system list, a filtered system. An active trap blows up
// when an enemy troop (hidden or not) stands within its radius, hurting every enemy body in reach.
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Trap.h"
#include "sim/schema/components/TrapDamage.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalInitializeTrapDamage.h"

namespace Halvrek::Systems {

using TrapDamageFilter = SimKit::Filter<Trap, TrapDamage, Team, SimKit::EntityTransform>;

class TrapDamageSystem : public SimKit::FilteredSystem<TrapDamageFilter>,
                         public ISignalInitializeTrapDamage {
public:
    static constexpr SystemId Id = SystemId::TrapDamageSystem;
    void Update(SimKit::Frame& frame, TrapDamageFilter& filter) override;
    void InitializeTrapDamage(SimKit::Frame& frame, SimKit::EntityHandle entityRef, int32_t idGrade,
                              const TrapDamageSpellCardSettings* settings) override;
};

}  // namespace Halvrek::Systems
