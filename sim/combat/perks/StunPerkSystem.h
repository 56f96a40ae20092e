#pragma once
// StunPerkSystem: position 78 of the battle's system list, a filtered system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyStun.h"

namespace Halvrek::Systems {

class StunPerkSystem : public SimKit::FilteredSystem<PendingFilter>,
                       public ISignalApplyStun {
public:
    static constexpr SystemId Id = SystemId::StunPerkSystem;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void ApplyStun(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*target*/, SimKit::FixedPoint /*duration*/) override {}
};

}  // namespace Halvrek::Systems
