#pragma once
// Applies the AttackSpeedAfterDeathAlly perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct AttackSpeedAfterDeathAllyPerkContainer;

class ISignalApplyAttackSpeedAfterDeathAllyPerk {
public:
    virtual ~ISignalApplyAttackSpeedAfterDeathAllyPerk() = default;
    virtual void ApplyAttackSpeedAfterDeathAllyPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                                    AttackSpeedAfterDeathAllyPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
