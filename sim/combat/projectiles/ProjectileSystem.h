#pragma once
// ProjectileSystem: position 48 of the battle's system list, a filtered system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/SimTriggerInfo.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalLaunchProjectile.h"

namespace Halvrek::Systems {

class ProjectileSystem : public SimKit::FilteredSystem<PendingFilter>,
                         public ISignalLaunchProjectile,
                         public SimKit::ISignalTriggerEntered {
public:
    static constexpr SystemId Id = SystemId::ProjectileSystem;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void LaunchProjectile(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*owner*/, SimKit::FixedVector3 /*targetPoint*/, Attack /*attack*/) override {}
    void TriggerEntered(SimKit::Frame& /*frame*/, const SimKit::SimTriggerInfo& /*info*/) override {}
};

}  // namespace Halvrek::Systems
