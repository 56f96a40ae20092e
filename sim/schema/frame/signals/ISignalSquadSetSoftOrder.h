#pragma once
// A soft order (movement the squad may leave) for a squad.
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedVector3.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalSquadSetSoftOrder {
public:
    virtual ~ISignalSquadSetSoftOrder() = default;
    virtual void SquadSetSoftOrder(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                   SimKit::FixedVector3 targetPosition) = 0;
};

}  // namespace Halvrek::Systems
