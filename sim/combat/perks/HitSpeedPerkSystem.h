#pragma once
// HitSpeedPerkSystem: position 89 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyHitSpeedPerk.h"

namespace Halvrek::Systems {

class HitSpeedPerkSystem : public SimKit::SignalOnlySystem,
                           public ISignalApplyHitSpeedPerk {
public:
    static constexpr SystemId Id = SystemId::HitSpeedPerkSystem;
    void ApplyHitSpeedPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, HitSpeedPerkContainer container) override;
};

}  // namespace Halvrek::Systems
