#pragma once
// Applies the Stun perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct StunPerkContainer;

class ISignalApplyStunPerk {
public:
    virtual ~ISignalApplyStunPerk() = default;
    virtual void ApplyStunPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                               StunPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
