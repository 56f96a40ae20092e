#pragma once
// Applies the AccelerationAfterTakeDamage perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct AccelerationAfterTakeDamagePerkContainer;

class ISignalApplyAccelerationAfterTakeDamagePerk {
public:
    virtual ~ISignalApplyAccelerationAfterTakeDamagePerk() = default;
    virtual void ApplyAccelerationAfterTakeDamagePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                                      AccelerationAfterTakeDamagePerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
