#pragma once
// AttackSpeedAfterDeathAllyPerkSystem: position 100 of the battle's system list, a filtered system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class AttackSpeedAfterDeathAllyPerkSystem : public SimKit::FilteredSystem<PendingFilter> {
public:
    static constexpr SystemId Id = SystemId::AttackSpeedAfterDeathAllyPerkSystem;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
};

}  // namespace Halvrek::Systems
