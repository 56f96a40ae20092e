#pragma once
// Whether a squad drops its order once it has a melee target.
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FrameBool.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalSquadSetCancelOrderIsHasMeleeTarget {
public:
    virtual ~ISignalSquadSetCancelOrderIsHasMeleeTarget() = default;
    virtual void SquadSetCancelOrderIsHasMeleeTarget(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                                     SimKit::FrameBool status) = 0;
};

}  // namespace Halvrek::Systems
