#pragma once
// FireballSpellSystem: position 61 of the battle's system list, a signal-only system.
// Launches one straight projectile at the target that explodes over the spell's area.
#include "platform/simkit/Frame.h"
#include "sim/rules/settings/FireballSpellCardSettings.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class FireballSpellSystem : public SimKit::SignalOnlySystem {
public:
    static constexpr SystemId Id = SystemId::FireballSpellSystem;
    static void Apply(SimKit::Frame& frame, int32_t playerIndex, const FireballSpellCardSettings& settings, int32_t idGrade,
                      SimKit::FixedVector3 targetPosition);
};

}  // namespace Halvrek::Systems
