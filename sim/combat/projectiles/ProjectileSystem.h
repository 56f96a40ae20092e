#pragma once
// ProjectileSystem: position 48 of the battle's system list. Launches arrows and shells, ends them
// at 10 s of age, and reacts to their trigger contacts: an arrow hits the first body it may damage
// (a piercing arrow goes on), a projectile touching the ground lands; a shell explodes on landing
// and may roll on.
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "platform/simkit/nav/SimTriggerInfo.h"
#include "sim/schema/components/Projectile.h"
#include "sim/schema/components/ProjectileMotor.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalLaunchProjectile.h"

namespace Halvrek::Systems {

using ProjectileFilter = SimKit::Filter<SimKit::EntityTransform, Projectile, ProjectileMotor>;

class ProjectileSystem : public SimKit::FilteredSystem<ProjectileFilter>,
                         public ISignalLaunchProjectile,
                         public SimKit::ISignalTriggerEntered {
public:
    static constexpr SystemId Id = SystemId::ProjectileSystem;
    static constexpr SimKit::FixedPoint Lifetime = SimKit::FixedPoint::FromRaw(10 * 65536);
    static constexpr SimKit::FixedPoint RollingDistance = SimKit::FixedPoint::FromRaw(8 * 65536);

    void Update(SimKit::Frame& frame, ProjectileFilter& filter) override;
    void LaunchProjectile(SimKit::Frame& frame, SimKit::EntityHandle owner, SimKit::FixedVector3 targetPoint, Attack attack) override;
    void TriggerEntered(SimKit::Frame& frame, const SimKit::SimTriggerInfo& info) override;

    // The perk calls, then the damage and the hit events, when the target may still be hit.
    static void HitTarget(SimKit::Frame& frame, SimKit::EntityHandle projectile, const Damage& damage, SimKit::EntityHandle target,
                          SimKit::FixedVector3 position);
    // A body that is alive and whose team may take the damage.
    [[nodiscard]] static bool CanBeHit(SimKit::Frame& frame, SimKit::EntityHandle target, const Damage& damage);
    static void OnGrounded(SimKit::Frame& frame, SimKit::EntityHandle projectile);
    static void StartRolling(SimKit::Frame& frame, SimKit::EntityHandle projectile);
    // Destroys a projectile together with the damage lists it owns.
    static void DestroyProjectile(SimKit::Frame& frame, SimKit::EntityHandle projectile);
};

}  // namespace Halvrek::Systems
