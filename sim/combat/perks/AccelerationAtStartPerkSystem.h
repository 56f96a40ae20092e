#pragma once
// AccelerationAtStartPerkSystem: position 90 of the battle's system list, a filtered system. A squad
// with the perk moves faster for Duration seconds each time it starts moving, at most once per
// Duration seconds.
#include "platform/simkit/Filter.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/AccelerationAtStartPerk.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyAccelerationAtStartPerk.h"

namespace Halvrek::Systems {

using AccelerationAtStartPerkFilter = SimKit::Filter<AccelerationAtStartPerk, SquadMotor, Squad, Troop>;

class AccelerationAtStartPerkSystem : public SimKit::FilteredSystem<AccelerationAtStartPerkFilter>,
                                      public ISignalApplyAccelerationAtStartPerk {
public:
    static constexpr SystemId Id = SystemId::AccelerationAtStartPerkSystem;
    void ApplyAccelerationAtStartPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, AccelerationAtStartPerkContainer container) override;
    void Update(SimKit::Frame& frame, AccelerationAtStartPerkFilter& filter) override;
};

}  // namespace Halvrek::Systems
