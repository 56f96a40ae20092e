#pragma once
// Applies the InstantRecharge perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct InstantRechargePerkContainer;

class ISignalApplyInstantRechargePerk {
public:
    virtual ~ISignalApplyInstantRechargePerk() = default;
    virtual void ApplyInstantRechargePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                          InstantRechargePerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
