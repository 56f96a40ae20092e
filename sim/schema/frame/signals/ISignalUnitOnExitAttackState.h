/*
 * Gives an implementer the unit's handle but no reason for the stop; it is the counterpart of
 * UnitOnEnterAttackState.
 */
#pragma once
// A unit stopped attacking.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalUnitOnExitAttackState {
public:
    virtual ~ISignalUnitOnExitAttackState() = default;
    virtual void UnitOnExitAttackState(SimKit::Frame& frame, SimKit::EntityHandle unitEntityRef) = 0;
};

}  // namespace Halvrek::Systems
