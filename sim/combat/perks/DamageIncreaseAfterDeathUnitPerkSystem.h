#pragma once
// DamageIncreaseAfterDeathUnitPerkSystem: position 93 of the battle's system list. Every death of one
// of the squad's units adds the perk's damage factor to the survivors.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyDamageIncreaseAfterDeathUnitPerk.h"
#include "sim/schema/frame/signals/ISignalUnitDead.h"

namespace Halvrek::Systems {

class DamageIncreaseAfterDeathUnitPerkSystem : public SimKit::SignalOnlySystem,
                                               public ISignalUnitDead,
                                               public ISignalApplyDamageIncreaseAfterDeathUnitPerk {
public:
    static constexpr SystemId Id = SystemId::DamageIncreaseAfterDeathUnitPerkSystem;
    void ApplyDamageIncreaseAfterDeathUnitPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, DamageIncreaseAfterDeathUnitPerkContainer container) override;
    void UnitDead(SimKit::Frame& frame, SimKit::EntityHandle unitEntityRef, SimKit::EntityHandle squadOwnerEntityRef) override;
};

}  // namespace Halvrek::Systems
