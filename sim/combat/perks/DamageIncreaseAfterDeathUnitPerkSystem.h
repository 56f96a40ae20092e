#pragma once
// DamageIncreaseAfterDeathUnitPerkSystem: position 93 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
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
    // Its reactions to these signals join with its rules; until then they do nothing.
    void UnitDead(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*unitEntityRef*/, SimKit::EntityHandle /*squadOwnerEntityRef*/) override {}
};

}  // namespace Halvrek::Systems
