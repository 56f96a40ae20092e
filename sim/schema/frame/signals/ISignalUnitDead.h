/*
 * Passes the handle of the squad that owned the unit beside the unit's own, so an implementer gets
 * both directly.
 */
#pragma once
// A unit died.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalUnitDead {
public:
    virtual ~ISignalUnitDead() = default;
    virtual void UnitDead(SimKit::Frame& frame, SimKit::EntityHandle unitEntityRef,
                          SimKit::EntityHandle squadOwnerEntityRef) = 0;
};

}  // namespace Halvrek::Systems
