#pragma once
// Clears a squad's soft order.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalSquadCancelSoftOrder {
public:
    virtual ~ISignalSquadCancelSoftOrder() = default;
    virtual void SquadCancelSoftOrder(SimKit::Frame& frame, SimKit::EntityHandle squadEntity) = 0;
};

}  // namespace Halvrek::Systems
