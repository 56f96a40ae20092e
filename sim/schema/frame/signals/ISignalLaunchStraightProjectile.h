/*
 * Passes a straight shot's prototype, path, speed, damage and timing to an implementing system in
 * one call.
 */
#pragma once
// Launches a spell's straight projectile.
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "sim/schema/assets/AssetRefEntityTemplate.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/AreaDamage.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalLaunchStraightProjectile {
public:
    virtual ~ISignalLaunchStraightProjectile() = default;
    // The velocity is a scalar, so it gives no direction; that has to come from the two positions.
    // It shares its type with both delays, so arguments in the wrong order still compile. The
    // settings can't be changed through this pointer to const.
    virtual void LaunchStraightProjectile(SimKit::Frame& frame, AssetRefEntityTemplate entityPrototype,
                                          const CardSettings* settings, SimKit::FixedVector3 startPosition,
                                          SimKit::FixedVector3 targetPosition, SimKit::FixedPoint velocity,
                                          AreaDamage damage, SimKit::FixedPoint delayStart,
                                          SimKit::FixedPoint delayDestroy) = 0;
};

}  // namespace Halvrek::Systems
