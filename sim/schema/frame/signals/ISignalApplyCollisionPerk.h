#pragma once
// Applies the Collision perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct CollisionPerkContainer;

class ISignalApplyCollisionPerk {
public:
    virtual ~ISignalApplyCollisionPerk() = default;
    virtual void ApplyCollisionPerk(SimKit::Frame& frame, SimKit::EntityHandle target,
                                    CollisionPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
