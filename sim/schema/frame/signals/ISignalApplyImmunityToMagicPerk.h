#pragma once
// Gives a squad immunity to magic.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalApplyImmunityToMagicPerk {
public:
    virtual ~ISignalApplyImmunityToMagicPerk() = default;
    virtual void ApplyImmunityToMagicPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity) = 0;
};

}  // namespace Halvrek::Systems
