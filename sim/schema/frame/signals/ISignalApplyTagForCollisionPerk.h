#pragma once
// Applies the TagForCollision perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct TagForCollisionPerkContainer;

class ISignalApplyTagForCollisionPerk {
public:
    virtual ~ISignalApplyTagForCollisionPerk() = default;
    virtual void ApplyTagForCollisionPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                          TagForCollisionPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
