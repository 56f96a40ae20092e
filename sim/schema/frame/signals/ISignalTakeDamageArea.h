#pragma once
// Damage for the bodies in an area.
#include "platform/simkit/FixedVector3.h"
#include "sim/schema/components/AreaDamage.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalTakeDamageArea {
public:
    virtual ~ISignalTakeDamageArea() = default;
    virtual void TakeDamageArea(SimKit::Frame& frame, SimKit::FixedVector3 position, AreaDamage damage) = 0;
};

}  // namespace Halvrek::Systems
