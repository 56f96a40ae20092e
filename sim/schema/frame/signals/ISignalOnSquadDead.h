/*
 * Hands the squad's handle and the changeable frame to an implementer, which must override the one
 * callback.
 */
#pragma once
// A squad died.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalOnSquadDead {
public:
    virtual ~ISignalOnSquadDead() = default;
    virtual void OnSquadDead(SimKit::Frame& frame, SimKit::EntityHandle squadEntity) = 0;
};

}  // namespace Halvrek::Systems
