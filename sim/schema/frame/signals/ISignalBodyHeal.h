/*
 * Declares the call that carries a heal amount from one entity to another.
 */
#pragma once
// A heal of one body.
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalBodyHeal {
public:
    virtual ~ISignalBodyHeal() = default;
    // Both handles share one type, so swapping source and target still compiles.
    virtual void BodyHeal(SimKit::Frame& frame, SimKit::EntityHandle source, SimKit::EntityHandle target,
                          SimKit::FixedPoint value) = 0;
};

}  // namespace Halvrek::Systems
