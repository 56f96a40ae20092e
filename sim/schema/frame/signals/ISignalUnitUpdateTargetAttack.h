/*
 * Hands an implementer the unit, its target and the integer id of the attack together, so target
 * and attack change in one call.
 */
#pragma once
// A unit's attack target and attack.
#include <cstdint>
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalUnitUpdateTargetAttack {
public:
    virtual ~ISignalUnitUpdateTargetAttack() = default;
    virtual void UnitUpdateTargetAttack(SimKit::Frame& frame, SimKit::EntityHandle entityRef,
                                        SimKit::EntityHandle targetEntityRef, int32_t idAttack) = 0;
};

}  // namespace Halvrek::Systems
