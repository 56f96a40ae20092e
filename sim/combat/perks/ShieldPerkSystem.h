#pragma once
// ShieldPerkSystem: position 77 of the battle's system list, a filtered system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyShieldPerk.h"

namespace Halvrek::Systems {

class ShieldPerkSystem : public SimKit::FilteredSystem<PendingFilter>,
                         public ISignalApplyShieldPerk {
public:
    static constexpr SystemId Id = SystemId::ShieldPerkSystem;
    void ApplyShieldPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, ShieldPerkContainer container) override;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
};

}  // namespace Halvrek::Systems
