#pragma once
// Applies the ShieldBreaker perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct ShieldBreakerPerkContainer;

class ISignalApplyShieldBreakerPerk {
public:
    virtual ~ISignalApplyShieldBreakerPerk() = default;
    virtual void ApplyShieldBreakerPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                        ShieldBreakerPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
