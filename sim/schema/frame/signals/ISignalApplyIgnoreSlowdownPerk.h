#pragma once
// Applies the IgnoreSlowdown perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct IgnoreSlowdownPerkContainer;

class ISignalApplyIgnoreSlowdownPerk {
public:
    virtual ~ISignalApplyIgnoreSlowdownPerk() = default;
    virtual void ApplyIgnoreSlowdownPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                         IgnoreSlowdownPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
