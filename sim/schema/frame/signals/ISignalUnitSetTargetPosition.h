/*
 * Hands an implementer one unit's handle and the position meant for it, so a whole formation takes
 * one call for each unit.
 */
#pragma once
// A unit's formation target.
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedVector3.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalUnitSetTargetPosition {
public:
    virtual ~ISignalUnitSetTargetPosition() = default;
    virtual void UnitSetTargetPosition(SimKit::Frame& frame, SimKit::EntityHandle entityRef,
                                       SimKit::FixedVector3 targetPosition) = 0;
};

}  // namespace Halvrek::Systems
