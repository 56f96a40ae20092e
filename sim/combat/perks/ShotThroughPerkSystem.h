#pragma once
// ShotThroughPerkSystem: position 76 of the battle's system list, a signal-only system. It puts its
// perk on a spawned squad: the projectile system carries the factors onto every arrow, and the damage
// rules ask it whether the unit's hits ignore armour.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyShotThroughPerk.h"

namespace Halvrek::Systems {

class ShotThroughPerkSystem : public SimKit::SignalOnlySystem,
                              public ISignalApplyShotThroughPerk {
public:
    static constexpr SystemId Id = SystemId::ShotThroughPerkSystem;
    void ApplyShotThroughPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, ShotThroughPerkContainer container) override;
    // The unit's hits ignore armour entirely.
    [[nodiscard]] static bool IsArmorPiercing(SimKit::Frame& frame, SimKit::EntityHandle unit);
};

}  // namespace Halvrek::Systems
