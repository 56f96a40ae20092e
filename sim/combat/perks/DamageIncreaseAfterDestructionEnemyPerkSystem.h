#pragma once
// DamageIncreaseAfterDestructionEnemyPerkSystem: position 110 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyDamageIncreaseAfterDestructionEnemyPerk.h"

namespace Halvrek::Systems {

class DamageIncreaseAfterDestructionEnemyPerkSystem : public SimKit::SignalOnlySystem,
                                                      public ISignalApplyDamageIncreaseAfterDestructionEnemyPerk {
public:
    static constexpr SystemId Id = SystemId::DamageIncreaseAfterDestructionEnemyPerkSystem;
    void ApplyDamageIncreaseAfterDestructionEnemyPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, DamageIncreaseAfterDestructionEnemyPerkContainer container) override;
};

}  // namespace Halvrek::Systems
