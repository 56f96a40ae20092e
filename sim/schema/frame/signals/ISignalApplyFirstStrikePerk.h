#pragma once
// Applies the FirstStrike perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct FirstStrikePerkContainer;

class ISignalApplyFirstStrikePerk {
public:
    virtual ~ISignalApplyFirstStrikePerk() = default;
    virtual void ApplyFirstStrikePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                      FirstStrikePerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
