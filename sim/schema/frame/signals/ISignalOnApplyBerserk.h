/*
 * Notifies an implementer that a squad went berserk, passing its handle but no strength or
 * duration.
 */
#pragma once
// A squad became berserk.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalOnApplyBerserk {
public:
    virtual ~ISignalOnApplyBerserk() = default;
    virtual void OnApplyBerserk(SimKit::Frame& frame, SimKit::EntityHandle entityRef) = 0;
};

}  // namespace Halvrek::Systems
