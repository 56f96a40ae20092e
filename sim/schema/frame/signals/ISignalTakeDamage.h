#pragma once
// One damage for one target; each receiver gets its own copy.
#include "platform/simkit/EntityHandle.h"
#include "sim/schema/components/Damage.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalTakeDamage {
public:
    virtual ~ISignalTakeDamage() = default;
    virtual void TakeDamage(SimKit::Frame& frame, SimKit::EntityHandle target, Damage damage) = 0;
};

}  // namespace Halvrek::Systems
