#pragma once
// Applies the LastStrike perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct LastStrikePerkContainer;

class ISignalApplyLastStrikePerk {
public:
    virtual ~ISignalApplyLastStrikePerk() = default;
    virtual void ApplyLastStrikePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                     LastStrikePerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
