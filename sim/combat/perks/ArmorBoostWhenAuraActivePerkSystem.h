#pragma once
// ArmorBoostWhenAuraActivePerkSystem: position 105 of the battle's system list, a filtered system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyArmorBoostWhenAuraActivePerk.h"

namespace Halvrek::Systems {

class ArmorBoostWhenAuraActivePerkSystem : public SimKit::FilteredSystem<PendingFilter>,
                                           public ISignalApplyArmorBoostWhenAuraActivePerk {
public:
    static constexpr SystemId Id = SystemId::ArmorBoostWhenAuraActivePerkSystem;
    void ApplyArmorBoostWhenAuraActivePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, ArmorBoostWhenAuraActivePerkContainer container) override;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
};

}  // namespace Halvrek::Systems
