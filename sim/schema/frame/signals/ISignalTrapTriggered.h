/*
 * Gives an implementer the trap's handle and the frame; anything else about the trap must be
 * looked up.
 */
#pragma once
// A trap fired.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalTrapTriggered {
public:
    virtual ~ISignalTrapTriggered() = default;
    virtual void TrapTriggered(SimKit::Frame& frame, SimKit::EntityHandle entityRef) = 0;
};

}  // namespace Halvrek::Systems
