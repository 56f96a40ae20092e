#pragma once
// Applies the FlagSpeed perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct FlagSpeedPerkContainer;

class ISignalApplyFlagSpeedPerk {
public:
    virtual ~ISignalApplyFlagSpeedPerk() = default;
    virtual void ApplyFlagSpeedPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                    FlagSpeedPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
