#pragma once
// Fear on or off for a squad.
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FrameBool.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalSquadSetFear {
public:
    virtual ~ISignalSquadSetFear() = default;
    virtual void SquadSetFear(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                              SimKit::FrameBool status) = 0;
};

}  // namespace Halvrek::Systems
