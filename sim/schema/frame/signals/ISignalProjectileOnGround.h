#pragma once
// A projectile reached the ground.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalProjectileOnGround {
public:
    virtual ~ISignalProjectileOnGround() = default;
    virtual void ProjectileOnGround(SimKit::Frame& frame, SimKit::EntityHandle projectile) = 0;
};

}  // namespace Halvrek::Systems
