#pragma once
// SectorMeleeAttackPerkSystem: position 98 of the battle's system list, a signal-only system. It puts its perk on a
// spawned squad; the sector attacks then hit within that angle.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplySectorMeleeAttackPerk.h"

namespace Halvrek::Systems {

class SectorMeleeAttackPerkSystem : public SimKit::SignalOnlySystem,
                                    public ISignalApplySectorMeleeAttackPerk {
public:
    static constexpr SystemId Id = SystemId::SectorMeleeAttackPerkSystem;
    void ApplySectorMeleeAttackPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, SectorMeleeAttackPerkContainer container) override;
};

}  // namespace Halvrek::Systems
