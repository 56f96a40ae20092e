#pragma once
// ReinforcedArmorPerkSystem: position 99 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyReinforcedArmorPerk.h"

namespace Halvrek::Systems {

class ReinforcedArmorPerkSystem : public SimKit::SignalOnlySystem,
                                  public ISignalApplyReinforcedArmorPerk {
public:
    static constexpr SystemId Id = SystemId::ReinforcedArmorPerkSystem;
    void ApplyReinforcedArmorPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, ReinforcedArmorPerkContainer container) override;
};

}  // namespace Halvrek::Systems
