/*
 * Gives an implementer the unit's handle but not its target; it is the counterpart of the exit
 * signal, UnitOnExitAttackState.
 */
#pragma once
// A unit started attacking.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalUnitOnEnterAttackState {
public:
    virtual ~ISignalUnitOnEnterAttackState() = default;
    virtual void UnitOnEnterAttackState(SimKit::Frame& frame, SimKit::EntityHandle unitEntityRef) = 0;
};

}  // namespace Halvrek::Systems
