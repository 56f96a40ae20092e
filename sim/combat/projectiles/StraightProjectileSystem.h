#pragma once
// StraightProjectileSystem: position 51 of the battle's system list. A spell's projectile waits,
// flies straight to its target at constant speed, deals its area damage once on arrival and stays
// for its destroy delay.
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/schema/components/StraightProjectile.h"
#include "sim/schema/components/StraightProjectileMotor.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalLaunchStraightProjectile.h"

namespace Halvrek::Systems {

using StraightProjectileFilter = SimKit::Filter<SimKit::EntityTransform, StraightProjectile, StraightProjectileMotor>;

class StraightProjectileSystem : public SimKit::FilteredSystem<StraightProjectileFilter>,
                                 public ISignalLaunchStraightProjectile {
public:
    static constexpr SystemId Id = SystemId::StraightProjectileSystem;
    void Update(SimKit::Frame& frame, StraightProjectileFilter& filter) override;
    void LaunchStraightProjectile(SimKit::Frame& frame, AssetRefEntityTemplate entityPrototype, const CardSettings* settings,
                                  SimKit::FixedVector3 startPosition, SimKit::FixedVector3 targetPosition, SimKit::FixedPoint velocity,
                                  AreaDamage damage, SimKit::FixedPoint delayStart, SimKit::FixedPoint delayDestroy) override;
};

}  // namespace Halvrek::Systems
