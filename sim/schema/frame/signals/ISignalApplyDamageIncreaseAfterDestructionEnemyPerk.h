#pragma once
// Applies the DamageIncreaseAfterDestructionEnemy perk to a squad with the perk's settings for the squad's
// grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct DamageIncreaseAfterDestructionEnemyPerkContainer;

class ISignalApplyDamageIncreaseAfterDestructionEnemyPerk {
public:
    virtual ~ISignalApplyDamageIncreaseAfterDestructionEnemyPerk() = default;
    virtual void ApplyDamageIncreaseAfterDestructionEnemyPerk(
        SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
        DamageIncreaseAfterDestructionEnemyPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
