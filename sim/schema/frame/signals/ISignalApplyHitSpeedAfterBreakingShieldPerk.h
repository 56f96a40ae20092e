#pragma once
// Applies the HitSpeedAfterBreakingShield perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct HitSpeedAfterBreakingShieldPerkContainer;

class ISignalApplyHitSpeedAfterBreakingShieldPerk {
public:
    virtual ~ISignalApplyHitSpeedAfterBreakingShieldPerk() = default;
    virtual void ApplyHitSpeedAfterBreakingShieldPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                                      HitSpeedAfterBreakingShieldPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
