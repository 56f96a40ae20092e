#pragma once
// Applies the DodgingArrows perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct DodgingArrowsPerkContainer;

class ISignalApplyDodgingArrowsPerk {
public:
    virtual ~ISignalApplyDodgingArrowsPerk() = default;
    virtual void ApplyDodgingArrowsPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                        DodgingArrowsPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
