#pragma once
// RollingProjectileSystem: position 50 of the battle's system list, a filtered system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/SimTriggerInfo.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class RollingProjectileSystem : public SimKit::FilteredSystem<PendingFilter>,
                                public SimKit::ISignalTriggerEntered {
public:
    static constexpr SystemId Id = SystemId::RollingProjectileSystem;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void TriggerEntered(SimKit::Frame& /*frame*/, const SimKit::SimTriggerInfo& /*info*/) override {}
};

}  // namespace Halvrek::Systems
