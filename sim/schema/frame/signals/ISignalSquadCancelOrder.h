/*
 * Takes only the squad's handle, so an implementer has to look up the order to clear in the frame.
 */
#pragma once
// Clears a squad's order.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalSquadCancelOrder {
public:
    virtual ~ISignalSquadCancelOrder() = default;
    virtual void SquadCancelOrder(SimKit::Frame& frame, SimKit::EntityHandle entityRef) = 0;
};

}  // namespace Halvrek::Systems
