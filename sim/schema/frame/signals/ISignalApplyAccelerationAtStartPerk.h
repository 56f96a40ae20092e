#pragma once
// Applies the AccelerationAtStart perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct AccelerationAtStartPerkContainer;

class ISignalApplyAccelerationAtStartPerk {
public:
    virtual ~ISignalApplyAccelerationAtStartPerk() = default;
    virtual void ApplyAccelerationAtStartPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                              AccelerationAtStartPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
