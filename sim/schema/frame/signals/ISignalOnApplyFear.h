/*
 * Notifies an implementer that fear took hold of a squad, passing its handle but no cause or
 * duration.
 */
#pragma once
// A squad became afraid.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalOnApplyFear {
public:
    virtual ~ISignalOnApplyFear() = default;
    virtual void OnApplyFear(SimKit::Frame& frame, SimKit::EntityHandle entityRef) = 0;
};

}  // namespace Halvrek::Systems
