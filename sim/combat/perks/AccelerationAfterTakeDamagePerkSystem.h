#pragma once
// AccelerationAfterTakeDamagePerkSystem: position 108 of the battle's system list, a filtered system.
// A squad with the perk moves faster for Duration seconds after the last hit on any of its units.
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/Filter.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/AccelerationAfterTakeDamagePerk.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyAccelerationAfterTakeDamagePerk.h"

namespace Halvrek::Systems {

using AccelerationAfterTakeDamagePerkFilter = SimKit::Filter<AccelerationAfterTakeDamagePerk>;

class AccelerationAfterTakeDamagePerkSystem : public SimKit::FilteredSystem<AccelerationAfterTakeDamagePerkFilter>,
                                              public ISignalApplyAccelerationAfterTakeDamagePerk {
public:
    static constexpr SystemId Id = SystemId::AccelerationAfterTakeDamagePerkSystem;
    void ApplyAccelerationAfterTakeDamagePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, AccelerationAfterTakeDamagePerkContainer container) override;
    void Update(SimKit::Frame& frame, AccelerationAfterTakeDamagePerkFilter& filter) override;

    // Called by the damage pipeline for every hit that got past immunity and dodging, absorbed or
    // not: the factor is added once and every hit restarts the full duration.
    static void Proceed(SimKit::Frame& frame, SimKit::EntityHandle troop);
};

}  // namespace Halvrek::Systems
