#pragma once
// Applies the DamageIncreaseAfterDeathUnit perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct DamageIncreaseAfterDeathUnitPerkContainer;

class ISignalApplyDamageIncreaseAfterDeathUnitPerk {
public:
    virtual ~ISignalApplyDamageIncreaseAfterDeathUnitPerk() = default;
    virtual void ApplyDamageIncreaseAfterDeathUnitPerk(
        SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
        DamageIncreaseAfterDeathUnitPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
