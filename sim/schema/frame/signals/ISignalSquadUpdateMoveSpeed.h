#pragma once
// A squad's speed factors changed.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalSquadUpdateMoveSpeed {
public:
    virtual ~ISignalSquadUpdateMoveSpeed() = default;
    virtual void SquadUpdateMoveSpeed(SimKit::Frame& frame, SimKit::EntityHandle entityRef) = 0;
};

}  // namespace Halvrek::Systems
