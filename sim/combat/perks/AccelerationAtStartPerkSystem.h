#pragma once
// AccelerationAtStartPerkSystem: position 90 of the battle's system list, a filtered system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyAccelerationAtStartPerk.h"

namespace Halvrek::Systems {

class AccelerationAtStartPerkSystem : public SimKit::FilteredSystem<PendingFilter>,
                                      public ISignalApplyAccelerationAtStartPerk {
public:
    static constexpr SystemId Id = SystemId::AccelerationAtStartPerkSystem;
    void ApplyAccelerationAtStartPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, AccelerationAtStartPerkContainer container) override;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
};

}  // namespace Halvrek::Systems
