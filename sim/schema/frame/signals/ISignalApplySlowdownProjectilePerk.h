#pragma once
// Applies the SlowdownProjectile perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct SlowdownProjectilePerkContainer;

class ISignalApplySlowdownProjectilePerk {
public:
    virtual ~ISignalApplySlowdownProjectilePerk() = default;
    virtual void ApplySlowdownProjectilePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                             SlowdownProjectilePerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
