/*
 * Hands an attack's launch to an implementing system through one virtual call.
 */
#pragma once
// Launches an attack's projectile.
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedVector3.h"
#include "sim/schema/components/Attack.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalLaunchProjectile {
public:
    virtual ~ISignalLaunchProjectile() = default;
    // The attack is passed by value, so changes the implementer makes to its members stay out of
    // the caller's object.
    virtual void LaunchProjectile(SimKit::Frame& frame, SimKit::EntityHandle owner,
                                  SimKit::FixedVector3 targetPoint, Attack attack) = 0;
};

}  // namespace Halvrek::Systems
