#pragma once
// Applies the Roshambo perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct RoshamboPerkContainer;

class ISignalApplyRoshamboPerk {
public:
    virtual ~ISignalApplyRoshamboPerk() = default;
    virtual void ApplyRoshamboPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                   RoshamboPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
