#pragma once
// AcceleratedRetreatPerkSystem: position 102 of the battle's system list, a filtered system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyAcceleratedRetreatPerk.h"

namespace Halvrek::Systems {

class AcceleratedRetreatPerkSystem : public SimKit::FilteredSystem<PendingFilter>,
                                     public ISignalApplyAcceleratedRetreatPerk {
public:
    static constexpr SystemId Id = SystemId::AcceleratedRetreatPerkSystem;
    void ApplyAcceleratedRetreatPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, AcceleratedRetreatPerkContainer container) override;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
};

}  // namespace Halvrek::Systems
