#pragma once
// PoisonSpellSystem: position 64 of the battle's system list, a signal-only system.
// Places the poison aura at the target for the spell's duration.
#include "platform/simkit/Frame.h"
#include "sim/rules/settings/PoisonSpellCardSettings.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class PoisonSpellSystem : public SimKit::SignalOnlySystem {
public:
    static constexpr SystemId Id = SystemId::PoisonSpellSystem;
    static void Apply(SimKit::Frame& frame, int32_t playerIndex, const PoisonSpellCardSettings& settings, int32_t idGrade,
                      SimKit::FixedVector3 targetPosition);
};

}  // namespace Halvrek::Systems
