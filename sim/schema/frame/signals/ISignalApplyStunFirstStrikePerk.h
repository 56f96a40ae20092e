#pragma once
// Applies the StunFirstStrike perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct StunFirstStrikePerkContainer;

class ISignalApplyStunFirstStrikePerk {
public:
    virtual ~ISignalApplyStunFirstStrikePerk() = default;
    virtual void ApplyStunFirstStrikePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                          StunFirstStrikePerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
