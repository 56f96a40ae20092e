#pragma once
// StunPerkSystem: position 78 of the battle's system list, a filtered system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyStunPerk.h"
#include "sim/schema/frame/signals/ISignalApplyStun.h"

namespace Halvrek::Systems {

class StunPerkSystem : public SimKit::FilteredSystem<PendingFilter>,
                       public ISignalApplyStun,
                       public ISignalApplyStunPerk {
public:
    static constexpr SystemId Id = SystemId::StunPerkSystem;
    void ApplyStunPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, StunPerkContainer container) override;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void ApplyStun(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*target*/, SimKit::FixedPoint /*duration*/) override {}
};

}  // namespace Halvrek::Systems
