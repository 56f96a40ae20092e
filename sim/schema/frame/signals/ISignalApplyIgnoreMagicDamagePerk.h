#pragma once
// Applies the IgnoreMagicDamage perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct IgnoreMagicDamagePerkContainer;

class ISignalApplyIgnoreMagicDamagePerk {
public:
    virtual ~ISignalApplyIgnoreMagicDamagePerk() = default;
    virtual void ApplyIgnoreMagicDamagePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                            IgnoreMagicDamagePerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
