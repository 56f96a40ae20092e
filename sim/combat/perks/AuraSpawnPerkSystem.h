#pragma once
// AuraSpawnPerkSystem: position 79 of the battle's system list, a signal-only system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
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
    // Its reactions to these signals join with its rules; until then they do nothing.
    void ProjectileOnGround(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*projectile*/) override {}
};

}  // namespace Halvrek::Systems
