#pragma once
// TrapDamageSystem: position 69 of the battle's system list, a filtered system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalInitializeTrapDamage.h"

namespace Halvrek::Systems {

class TrapDamageSystem : public SimKit::FilteredSystem<PendingFilter>,
                         public ISignalInitializeTrapDamage {
public:
    static constexpr SystemId Id = SystemId::TrapDamageSystem;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void InitializeTrapDamage(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entityRef*/, int32_t /*idGrade*/, const TrapDamageSpellCardSettings* /*settings*/) override {}
};

}  // namespace Halvrek::Systems
