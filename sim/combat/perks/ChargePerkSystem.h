#pragma once
// ChargePerkSystem: position 70 of the battle's system list, a filtered system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyChargePerk.h"

namespace Halvrek::Systems {

class ChargePerkSystem : public SimKit::FilteredSystem<PendingFilter>,
                         public ISignalApplyChargePerk {
public:
    static constexpr SystemId Id = SystemId::ChargePerkSystem;
    void ApplyChargePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, ChargePerkContainer container) override;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
};

}  // namespace Halvrek::Systems
