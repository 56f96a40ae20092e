#pragma once
// Applies the AcceleratedRetreat perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct AcceleratedRetreatPerkContainer;

class ISignalApplyAcceleratedRetreatPerk {
public:
    virtual ~ISignalApplyAcceleratedRetreatPerk() = default;
    virtual void ApplyAcceleratedRetreatPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                             AcceleratedRetreatPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
