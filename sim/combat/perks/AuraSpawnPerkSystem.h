#pragma once
// AuraSpawnPerkSystem: position 79 of the battle's system list, a signal-only system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalProjectileOnGround.h"

namespace Halvrek::Systems {

class AuraSpawnPerkSystem : public SimKit::SignalOnlySystem,
                            public ISignalProjectileOnGround {
public:
    static constexpr SystemId Id = SystemId::AuraSpawnPerkSystem;
    // Its reactions to these signals join with its rules; until then they do nothing.
    void ProjectileOnGround(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*projectile*/) override {}
};

}  // namespace Halvrek::Systems
