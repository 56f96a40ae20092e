#pragma once
// Stuns a target (or lengthens its stun).
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalApplyStun {
public:
    virtual ~ISignalApplyStun() = default;
    virtual void ApplyStun(SimKit::Frame& frame, SimKit::EntityHandle target,
                           SimKit::FixedPoint duration) = 0;
};

}  // namespace Halvrek::Systems
