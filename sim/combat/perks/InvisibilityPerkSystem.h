#pragma once
// InvisibilityPerkSystem: position 86 of the battle's system list, a filtered system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalOnTakeDamage.h"

namespace Halvrek::Systems {

class InvisibilityPerkSystem : public SimKit::FilteredSystem<PendingFilter>,
                               public ISignalOnTakeDamage {
public:
    static constexpr SystemId Id = SystemId::InvisibilityPerkSystem;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void OnTakeDamage(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entityRef*/, SimKit::EntityHandle /*attackerEntityRef*/) override {}
};

}  // namespace Halvrek::Systems
