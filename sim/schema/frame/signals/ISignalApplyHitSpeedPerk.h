#pragma once
// Applies the HitSpeed perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct HitSpeedPerkContainer;

class ISignalApplyHitSpeedPerk {
public:
    virtual ~ISignalApplyHitSpeedPerk() = default;
    virtual void ApplyHitSpeedPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                   HitSpeedPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
