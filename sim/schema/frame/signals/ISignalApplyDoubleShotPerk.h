#pragma once
// Applies the DoubleShot perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct DoubleShotPerkContainer;

class ISignalApplyDoubleShotPerk {
public:
    virtual ~ISignalApplyDoubleShotPerk() = default;
    virtual void ApplyDoubleShotPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                     DoubleShotPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
