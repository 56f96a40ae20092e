#pragma once
// DamageIncreaseAfterDestructionEnemyPerkSystem: position 110 of the battle's system list. Each body
// the squad destroys raises its one damage factor, up to the perk's maximum.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyDamageIncreaseAfterDestructionEnemyPerk.h"

namespace Halvrek::Systems {

class DamageIncreaseAfterDestructionEnemyPerkSystem : public SimKit::SignalOnlySystem,
                                                      public ISignalApplyDamageIncreaseAfterDestructionEnemyPerk {
public:
    static constexpr SystemId Id = SystemId::DamageIncreaseAfterDestructionEnemyPerkSystem;
    void ApplyDamageIncreaseAfterDestructionEnemyPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, DamageIncreaseAfterDestructionEnemyPerkContainer container) override;
    // Called by the death rules with the entity that dealt a dying body its last damage.
    static void Proceed(SimKit::Frame& frame, SimKit::EntityHandle entity);
};

}  // namespace Halvrek::Systems
