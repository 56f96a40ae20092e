#pragma once
// ArmorBoostWhenAuraActivePerkSystem: position 105 of the battle's system list, a filtered system. A
// squad that carries a hawk-eye aura gains armour on its units while that aura affects someone.
#include "platform/simkit/Filter.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/ArmorBoostWhenAuraActivePerk.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyArmorBoostWhenAuraActivePerk.h"

namespace Halvrek::Systems {

using ArmorBoostWhenAuraActivePerkFilter = SimKit::Filter<Squad, ArmorBoostWhenAuraActivePerk>;

class ArmorBoostWhenAuraActivePerkSystem : public SimKit::FilteredSystem<ArmorBoostWhenAuraActivePerkFilter>,
                                           public ISignalApplyArmorBoostWhenAuraActivePerk {
public:
    static constexpr SystemId Id = SystemId::ArmorBoostWhenAuraActivePerkSystem;
    void ApplyArmorBoostWhenAuraActivePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, ArmorBoostWhenAuraActivePerkContainer container) override;
    // Adds or takes back Percent on the armour of the units present at each change.
    void Update(SimKit::Frame& frame, ArmorBoostWhenAuraActivePerkFilter& filter) override;
};

}  // namespace Halvrek::Systems
