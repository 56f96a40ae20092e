#pragma once
// Applies the IncreasedDamageEachNextAttack perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct IncreasedDamageEachNextAttackPerkContainer;

class ISignalApplyIncreasedDamageEachNextAttackPerk {
public:
    virtual ~ISignalApplyIncreasedDamageEachNextAttackPerk() = default;
    virtual void ApplyIncreasedDamageEachNextAttackPerk(
        SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
        IncreasedDamageEachNextAttackPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
