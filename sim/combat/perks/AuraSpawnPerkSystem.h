#pragma once
// AuraSpawnPerkSystem: position 79 of the battle's system list. The squad's shells leave a timed aura
// where they land.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyAuraSpawnPerk.h"
#include "sim/schema/frame/signals/ISignalProjectileOnGround.h"

namespace Halvrek::Systems {

class AuraSpawnPerkSystem : public SimKit::SignalOnlySystem,
                            public ISignalProjectileOnGround,
                            public ISignalApplyAuraSpawnPerk {
public:
    static constexpr SystemId Id = SystemId::AuraSpawnPerkSystem;
    void ApplyAuraSpawnPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, AuraSpawnPerkContainer container) override;
    void ProjectileOnGround(SimKit::Frame& frame, SimKit::EntityHandle projectile) override;
};

}  // namespace Halvrek::Systems
