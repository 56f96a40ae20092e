/*
 * Passes the squad's handle, the order type and the target entity's handle to an implementer,
 * which may change the frame because it comes by non-const reference.
 */
#pragma once
// A squad got an order.
#include "platform/simkit/EntityHandle.h"
#include "sim/schema/components/OrderType.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalOnSetSquadOrder {
public:
    virtual ~ISignalOnSetSquadOrder() = default;
    virtual void OnSetSquadOrder(SimKit::Frame& frame, SimKit::EntityHandle entityRef, OrderType orderType,
                                 SimKit::EntityHandle targetEntityRef) = 0;
};

}  // namespace Halvrek::Systems
