#pragma once
// ShotThroughPerkSystem: position 76 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyShotThroughPerk.h"

namespace Halvrek::Systems {

class ShotThroughPerkSystem : public SimKit::SignalOnlySystem,
                              public ISignalApplyShotThroughPerk {
public:
    static constexpr SystemId Id = SystemId::ShotThroughPerkSystem;
    void ApplyShotThroughPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, ShotThroughPerkContainer container) override;
};

}  // namespace Halvrek::Systems
