#pragma once
// SlowdownProjectilePerkSystem: position 101 of the battle's system list. The squad's projectiles
// slow the squads they hit (move speed) and the bodies they hit (attack speed) for a while; the
// strongest slowdown in force holds.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplySlowdownProjectilePerk.h"

namespace Halvrek::Systems {

class SlowdownProjectilePerkSystem : public SimKit::FrameSystem,
                                     public ISignalApplySlowdownProjectilePerk {
public:
    static constexpr SystemId Id = SystemId::SlowdownProjectilePerkSystem;
    void ApplySlowdownProjectilePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, SlowdownProjectilePerkContainer container) override;
    void Update(SimKit::Frame& frame) override;
    static void ProceedProjectile(SimKit::Frame& frame, SimKit::EntityHandle owner, SimKit::EntityHandle projectile);
    static void OnHitProjectile(SimKit::Frame& frame, SimKit::EntityHandle projectile, SimKit::EntityHandle target);
};

}  // namespace Halvrek::Systems
