#pragma once
// ChargeFirstStrikePerkSystem: position 92 of the battle's system list, a filtered system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyChargeFirstStrikePerk.h"

namespace Halvrek::Systems {

class ChargeFirstStrikePerkSystem : public SimKit::FilteredSystem<PendingFilter>,
                                    public ISignalApplyChargeFirstStrikePerk {
public:
    static constexpr SystemId Id = SystemId::ChargeFirstStrikePerkSystem;
    void ApplyChargeFirstStrikePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, ChargeFirstStrikePerkContainer container) override;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
};

}  // namespace Halvrek::Systems
