#pragma once
// A unit is stunned or free again.
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FrameBool.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalBodySetStunned {
public:
    virtual ~ISignalBodySetStunned() = default;
    virtual void BodySetStunned(SimKit::Frame& frame, SimKit::EntityHandle entityRef,
                                SimKit::FrameBool status) = 0;
};

}  // namespace Halvrek::Systems
