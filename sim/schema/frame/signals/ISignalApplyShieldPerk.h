#pragma once
// Applies the Shield perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct ShieldPerkContainer;

class ISignalApplyShieldPerk {
public:
    virtual ~ISignalApplyShieldPerk() = default;
    virtual void ApplyShieldPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                 ShieldPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
