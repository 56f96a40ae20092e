#pragma once
// Applies the Invisibility perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct InvisibilityPerkContainer;

class ISignalApplyInvisibilityPerk {
public:
    virtual ~ISignalApplyInvisibilityPerk() = default;
    virtual void ApplyInvisibilityPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                       InvisibilityPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
