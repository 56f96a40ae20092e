#pragma once
// DoubleShotPerkSystem: position 87 of the battle's system list, a signal-only system. It puts its perk on a
// spawned squad; the ranged hit reads it and launches that many projectiles.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyDoubleShotPerk.h"

namespace Halvrek::Systems {

class DoubleShotPerkSystem : public SimKit::SignalOnlySystem,
                             public ISignalApplyDoubleShotPerk {
public:
    static constexpr SystemId Id = SystemId::DoubleShotPerkSystem;
    void ApplyDoubleShotPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, DoubleShotPerkContainer container) override;
};

}  // namespace Halvrek::Systems
