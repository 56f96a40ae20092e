/*
 * Carries a player index, a squad, and both a target position and a target squad in each call. The
 * order is a plain integer id, where OnSetSquadOrder uses OrderType.
 */
#pragma once
// An order for a squad.
#include <cstdint>
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedVector3.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalSquadSetOrder {
public:
    virtual ~ISignalSquadSetOrder() = default;
    virtual void SquadSetOrder(SimKit::Frame& frame, int32_t playerIndex, SimKit::EntityHandle squadEntity,
                               int32_t idOrder, SimKit::FixedVector3 targetPosition,
                               SimKit::EntityHandle targetSquadEntity) = 0;
};

}  // namespace Halvrek::Systems
