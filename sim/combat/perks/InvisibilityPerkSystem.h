#pragma once
// InvisibilityPerkSystem: position 86 of the battle's system list, a filtered system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyInvisibilityPerk.h"
#include "sim/schema/frame/signals/ISignalOnTakeDamage.h"

namespace Halvrek::Systems {

class InvisibilityPerkSystem : public SimKit::FilteredSystem<PendingFilter>,
                               public ISignalOnTakeDamage,
                               public ISignalApplyInvisibilityPerk {
public:
    static constexpr SystemId Id = SystemId::InvisibilityPerkSystem;
    void ApplyInvisibilityPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, InvisibilityPerkContainer container) override;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void OnTakeDamage(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entityRef*/, SimKit::EntityHandle /*attackerEntityRef*/) override {}
};

}  // namespace Halvrek::Systems
