#pragma once
// Applies the DamageGrowth perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct DamageGrowthPerkContainer;

class ISignalApplyDamageGrowthPerk {
public:
    virtual ~ISignalApplyDamageGrowthPerk() = default;
    virtual void ApplyDamageGrowthPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                       DamageGrowthPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
