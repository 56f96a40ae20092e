#pragma once
// AccelerationAfterTakeDamagePerkSystem: position 108 of the battle's system list, a filtered system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyAccelerationAfterTakeDamagePerk.h"

namespace Halvrek::Systems {

class AccelerationAfterTakeDamagePerkSystem : public SimKit::FilteredSystem<PendingFilter>,
                                              public ISignalApplyAccelerationAfterTakeDamagePerk {
public:
    static constexpr SystemId Id = SystemId::AccelerationAfterTakeDamagePerkSystem;
    void ApplyAccelerationAfterTakeDamagePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, AccelerationAfterTakeDamagePerkContainer container) override;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
};

}  // namespace Halvrek::Systems
