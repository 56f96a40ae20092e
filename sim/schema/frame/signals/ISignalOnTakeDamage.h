#pragma once
// A troop was damaged by an attacker.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalOnTakeDamage {
public:
    virtual ~ISignalOnTakeDamage() = default;
    virtual void OnTakeDamage(SimKit::Frame& frame, SimKit::EntityHandle entityRef,
                              SimKit::EntityHandle attackerEntityRef) = 0;
};

}  // namespace Halvrek::Systems
