#pragma once
// LightningSpellSystem: position 62 of the battle's system list, a signal-only system.
// Strikes the enemy body nearest to the cast point within the area.
#include "platform/simkit/Frame.h"
#include "sim/rules/settings/LightningSpellCardSettings.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class LightningSpellSystem : public SimKit::SignalOnlySystem {
public:
    static constexpr SystemId Id = SystemId::LightningSpellSystem;
    static void Apply(SimKit::Frame& frame, int32_t playerIndex, const LightningSpellCardSettings& settings, int32_t idGrade,
                      SimKit::FixedVector3& targetPosition);
};

}  // namespace Halvrek::Systems
