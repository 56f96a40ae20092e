// The motion of projectiles: the ballistic flight, the rolling of a shell, the straight flight of a
// spell's projectile.
#include "platform/simkit/EntityTemplate.h"
#include "platform/simkit/FixedMath.h"
#include "sim/combat/projectiles/BallisticProjectileMovementSystem.h"
#include "sim/combat/projectiles/ProjectileSystem.h"
#include "sim/combat/projectiles/RollingProjectileSystem.h"
#include "sim/combat/projectiles/StraightProjectileSystem.h"
#include "sim/rules/battle/Time.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/ReleaseLists.h"
#include "sim/schema/components/StraightProjectile.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventOnGrounded.h"
#include "sim/schema/frame/signals/ISignalTakeDamage.h"
#include "sim/schema/frame/signals/ISignalTakeDamageArea.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::EntityTransform;
using SimKit::FixedPoint;
using SimKit::FixedQuaternion;
using SimKit::FixedVector3;
using SimKit::Frame;

// Solves the launch velocity from start + g*T*T/2 + v*T = target, then evaluates the same formula
// at t. From (0,0,0) to (20,0,0) with T = 2, v is (10,10,0): the arrow is at (10,5,0) after 1 s
// and on the target after 2 s. FullTime must not be zero. A t beyond it is not clamped, so the
// path carries on past and below the target.
FixedVector3 BallisticProjectileMovementSystem::PositionAt(const ProjectileMotor& motor, FixedPoint t) {
    const FixedPoint T = motor.FullTime;
    const FixedVector3 v = (motor.TargetPosition - motor.StartPosition - (Gravity * T * T) / 2) / T;
    return motor.StartPosition + (Gravity * t * t) / 2 + v * t;
}

void BallisticProjectileMovementSystem::Update(Frame& frame, BallisticProjectileFilter& filter) {
    ProjectileMotor* motor = filter.Get<ProjectileMotor>();
    EntityTransform* transform = filter.Get<EntityTransform>();
    motor->LastFramePosition = transform->Position;
    // The position is computed from the time since launch, not added up tick by tick, so rounding
    // does not build up over the flight.
    transform->Position = PositionAt(*motor, Time::GetCurrentTime(frame) - motor->StartTime);
    const FixedVector3 step = transform->Position - motor->LastFramePosition;
    // The nose follows the path just travelled, which needs LastFramePosition saved before the
    // move. A zero step has no direction, so the old rotation stays.
    if (step != FixedVector3::Zero) transform->Rotation = FixedQuaternion::LookRotation(step.Normalized());
}

// The shell slows evenly to a stop over FullTime, rests, and is destroyed once Lifetime has passed
// since its start.
void RollingProjectileSystem::Update(Frame& frame, RollingProjectileFilter& filter) {
    RollingProjectile* rolling = filter.Get<RollingProjectile>();
    const FixedPoint e = Time::GetCurrentTime(frame) - rolling->StartTime;
    if (e >= Lifetime) {
        ProjectileSystem::DestroyProjectile(frame, filter.Entity);
        return;
    }
    if (e > rolling->FullTime) return;
    // The factor falls from 1 to 0. With Speed 6 and FullTime 2, the speed after 0.5 s is 6 * 0.75
    // = 4.5, and the whole roll covers about 6.
    const FixedPoint k = SimKit::FixedMath::Lerp(FixedPoint::One, FixedPoint::Zero, e / rolling->FullTime);
    EntityTransform* transform = filter.Get<EntityTransform>();
    FixedVector3 dir = (rolling->TargetPosition - transform->Position).Normalized();
    dir.Y = FixedPoint::Zero;
    // Keeps the target level with the shell, so the next tick's direction is purely horizontal.
    // The shell's own height is not changed here.
    rolling->TargetPosition.Y = transform->Position.Y;
    const FixedPoint s = rolling->Speed * (k * frame.DeltaTime());
    transform->Position.X += dir.X * s;
    transform->Position.Z += dir.Z * s;
}

// Damages on entering the trigger and leaves the shell rolling, so one shell can hit several
// bodies. Static colliders, dead bodies and those whose team may not take this damage are passed
// over.
void RollingProjectileSystem::TriggerEntered(Frame& frame, const SimKit::SimTriggerInfo& info) {
    const RollingProjectile* rolling = frame.TryGetPointer<RollingProjectile>(info.Entity);
    if (rolling == nullptr || info.IsStatic) return;
    const Team* team = frame.TryGetPointer<Team>(info.Other);
    const Body* body = frame.TryGetPointer<Body>(info.Other);
    if (team == nullptr || body == nullptr || !team->CanTakeDamage(rolling->Damage) || !body->IsAlive()) return;
    frame.Signals().Raise(&ISignalTakeDamage::TakeDamage, info.Other, rolling->Damage);
}

void StraightProjectileSystem::LaunchStraightProjectile(Frame& frame, AssetRefEntityTemplate entityPrototype, const CardSettings* settings,
                                                        FixedVector3 startPosition, FixedVector3 targetPosition, FixedPoint velocity,
                                                        AreaDamage damage, FixedPoint delayStart, FixedPoint delayDestroy) {
    const SimKit::EntityTemplate* prototype = frame.FindAsset<SimKit::EntityTemplate>(entityPrototype.Id);
    // Without a prototype asset a bare entity is made; it still gets the components set below, so
    // it flies and deals damage all the same.
    const EntityHandle e = prototype != nullptr ? frame.Create(*prototype) : frame.Create();
    if (!frame.Exists(e)) return;
    EntityTransform transform;
    transform.Position = startPosition;
    const FixedVector3 look = targetPosition - startPosition;
    if (look != FixedVector3::Zero) transform.Rotation = FixedQuaternion::LookRotation(look.Normalized());
    (void)frame.Set(e, transform);
    StraightProjectile projectile;
    if (settings != nullptr) projectile.CardSettings.Id = settings->Id;
    // Its own copy of the record's lists: a shower launches many projectiles from one record, and each
    // releases what it holds when it goes.
    projectile.Damage = damage;
    projectile.Damage.KillTypesPtr = frame.CopyList<CardType>(damage.KillTypesPtr.Ref).Ptr();
    projectile.Damage.RoshamboModifiersPtr = frame.CopyList<RoshamboModifier>(damage.RoshamboModifiersPtr.Ref).Ptr();
    projectile.DelayStart = delayStart;
    projectile.DelayDestroy = delayDestroy;
    (void)frame.Set(e, projectile);
    StraightProjectileMotor motor;
    motor.Velocity = velocity;
    motor.TargetPosition = targetPosition;
    (void)frame.Set(e, motor);
}

// Goes through three stages: wait for DelayStart, fly to the target, then stay grounded for
// DelayDestroy.
void StraightProjectileSystem::Update(Frame& frame, StraightProjectileFilter& filter) {
    StraightProjectile* projectile = filter.Get<StraightProjectile>();
    const FixedPoint dt = frame.DeltaTime();
    if (projectile->DelayStart > FixedPoint::Zero) {
        projectile->DelayStart -= dt;
        // The tick that uses up the delay does not move the projectile either. A delay of 0.5 s at
        // a tick of 0.25 s waits two ticks and flies from the third.
        return;
    }
    const EntityHandle e = filter.Entity;
    if (!projectile->IsGrounded) {
        const StraightProjectileMotor motor = *filter.Get<StraightProjectileMotor>();
        EntityTransform* transform = filter.Get<EntityTransform>();
        transform->Position = FixedVector3::MoveTowards(transform->Position, motor.TargetPosition, motor.Velocity * dt);
        // An exact test works because MoveTowards stops on the target instead of overshooting it.
        if (FixedVector3::Distance(transform->Position, motor.TargetPosition) == FixedPoint::Zero) {
            const AreaDamage damage = projectile->Damage;
            frame.Signals().Raise(&ISignalTakeDamageArea::TakeDamageArea, motor.TargetPosition, damage);
            frame.Events().Raise<EventOnGrounded>(e, false);
            // Listeners to the damage signal may have changed the frame, so the projectile is
            // looked up again and may be gone.
            projectile = frame.TryGetPointer<StraightProjectile>(e);
            if (projectile == nullptr) return;
            // Set once, so the area damage is dealt a single time.
            projectile->IsGrounded = true;
        }
    }
    // Tested again rather than as an else branch, so the landing tick already counts: with a
    // DelayDestroy of zero the projectile goes in the tick it lands.
    if (projectile->IsGrounded) {
        projectile->DelayDestroy -= dt;
        if (projectile->DelayDestroy <= FixedPoint::Zero) (void)DestroyReleasingLists<StraightProjectile>(frame, e);
    }
}

}  // namespace Halvrek::Systems
