#pragma once
// TrapDamageSpellSystem: position 67 of the battle's system list, a signal-only system.
// Places a trap at the target, turned like the caster's spawn direction.
#include "platform/simkit/Frame.h"
#include "sim/rules/settings/TrapDamageSpellCardSettings.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class TrapDamageSpellSystem : public SimKit::SignalOnlySystem {
public:
    static constexpr SystemId Id = SystemId::TrapDamageSpellSystem;
    static void Apply(SimKit::Frame& frame, int32_t playerIndex, const TrapDamageSpellCardSettings& settings, int32_t idGrade,
                      SimKit::FixedVector3 targetPosition);
};

}  // namespace Halvrek::Systems
