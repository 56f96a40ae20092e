#pragma once
// ArmorPiercingPerkSystem: position 75 of the battle's system list, a signal-only system. It puts its perk on a
// spawned squad; the damage record of those attacks carries the share of armour they ignore.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyArmorPiercingPerk.h"

namespace Halvrek::Systems {

class ArmorPiercingPerkSystem : public SimKit::SignalOnlySystem,
                                public ISignalApplyArmorPiercingPerk {
public:
    static constexpr SystemId Id = SystemId::ArmorPiercingPerkSystem;
    void ApplyArmorPiercingPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, ArmorPiercingPerkContainer container) override;
};

}  // namespace Halvrek::Systems
