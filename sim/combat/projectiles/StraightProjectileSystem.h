#pragma once
// StraightProjectileSystem: position 51 of the battle's system list, a filtered system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalLaunchStraightProjectile.h"

namespace Halvrek::Systems {

class StraightProjectileSystem : public SimKit::FilteredSystem<PendingFilter>,
                                 public ISignalLaunchStraightProjectile {
public:
    static constexpr SystemId Id = SystemId::StraightProjectileSystem;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void LaunchStraightProjectile(SimKit::Frame& /*frame*/, AssetRefEntityTemplate /*entityPrototype*/, const CardSettings* /*settings*/, SimKit::FixedVector3 /*startPosition*/, SimKit::FixedVector3 /*targetPosition*/, SimKit::FixedPoint /*velocity*/, AreaDamage /*damage*/, SimKit::FixedPoint /*delayStart*/, SimKit::FixedPoint /*delayDestroy*/) override {}
};

}  // namespace Halvrek::Systems
