#pragma once
// AttackSpeedAfterDeathAllyPerkSystem: position 100 of the battle's system list, a filtered system. A
// squad with the perk attacks faster with its main attacks for Duration seconds after a unit of its
// team dies within Radius of it.
#include "platform/simkit/Filter.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/AttackSpeedAfterDeathAllyPerk.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyAttackSpeedAfterDeathAllyPerk.h"
#include "sim/schema/frame/signals/ISignalUnitDead.h"

namespace Halvrek::Systems {

using AttackSpeedAfterDeathAllyPerkFilter = SimKit::Filter<Squad, AttackSpeedAfterDeathAllyPerk>;

class AttackSpeedAfterDeathAllyPerkSystem : public SimKit::FilteredSystem<AttackSpeedAfterDeathAllyPerkFilter>,
                                            public ISignalUnitDead,
                                            public ISignalApplyAttackSpeedAfterDeathAllyPerk {
public:
    static constexpr SystemId Id = SystemId::AttackSpeedAfterDeathAllyPerkSystem;
    void ApplyAttackSpeedAfterDeathAllyPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, AttackSpeedAfterDeathAllyPerkContainer container) override;
    void Update(SimKit::Frame& frame, AttackSpeedAfterDeathAllyPerkFilter& filter) override;
    void UnitDead(SimKit::Frame& frame, SimKit::EntityHandle unitEntityRef, SimKit::EntityHandle squadOwnerEntityRef) override;
};

}  // namespace Halvrek::Systems
