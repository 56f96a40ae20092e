#pragma once
// MeteorShowerSpellSystem: position 63 of the battle's system list, a signal-only system.
// Drops one meteor on each point of a randomly turned pattern, in random order, DeltaTime apart.
#include "platform/simkit/Frame.h"
#include "sim/rules/settings/MeteorShowerSpellCardSettings.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class MeteorShowerSpellSystem : public SimKit::SignalOnlySystem {
public:
    static constexpr SystemId Id = SystemId::MeteorShowerSpellSystem;
    static void Apply(SimKit::Frame& frame, int32_t playerIndex, const MeteorShowerSpellCardSettings& settings, int32_t idGrade,
                      SimKit::FixedVector3 targetPosition);
};

}  // namespace Halvrek::Systems
