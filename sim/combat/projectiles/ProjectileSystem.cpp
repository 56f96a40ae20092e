/*
 * Runs a ranged attack's projectile from launch to removal. LaunchProjectile builds the entity
 * with its damage, flight data and perk riders; a trigger contact then either lands it through
 * OnGrounded or passes a struck body to HitTarget, and Update ends whatever has flown too long. On
 * landing, a projectile other than an arrow deals area damage and may go on to StartRolling, which
 * swaps the flight components for rolling ones. Damage refers to lists kept in the frame, so each
 * set has to be freed once, by DestroyProjectile or at the point where a component's damage is
 * replaced.
 */
#include "sim/combat/projectiles/ProjectileSystem.h"

#include "platform/simkit/EntityTemplate.h"
#include "platform/simkit/FixedMath.h"
#include "platform/simkit/nav/SimPhysicsScene.h"
#include <algorithm>

#include "sim/combat/damage/DamageHelper.h"
#include "sim/combat/perks/PerkHelper.h"
#include "sim/combat/perks/SlowdownProjectilePerkSystem.h"
#include "sim/combat/perks/TagForCollisionPerkSystem.h"
#include "sim/rules/battle/Time.h"
#include "sim/rules/common/RNGHelper.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/rules/settings/RangeAttackSettingsContainer.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/HeightControl.h"
#include "sim/schema/components/RollingProjectile.h"
#include "sim/schema/components/Shield.h"
#include "sim/schema/components/ShieldBreakerPerk.h"
#include "sim/schema/components/ShieldBreakerProjectile.h"
#include "sim/schema/components/ShotThroughPerk.h"
#include "sim/schema/components/ShotTroughProjectile.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventBodyRangedHit.h"
#include "sim/schema/frame/events/EventOnGrounded.h"
#include "sim/schema/frame/events/EventProjectileHit.h"
#include "sim/schema/frame/events/EventTroopTakeDamage.h"
#include "sim/schema/frame/signals/ISignalProjectileOnGround.h"
#include "sim/schema/frame/signals/ISignalTakeDamage.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::EntityTransform;
using SimKit::FixedMath;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

namespace {

// Copies of a Damage struct refer to the same two lists, so call this for only one of them and
// after the last use.
void FreeLists(Frame& frame, const Damage& damage) {
    frame.FreeList(damage.KillTypesPtr.Ref);
    frame.FreeList(damage.RoshamboModifiersPtr.Ref);
}

// Ground is static geometry whose layer bit is set in the map's mask: layer 3 gives 1 << 3 = 8,
// which a mask of 12 contains. Without map settings the mask is 0 and nothing counts as ground.
// The range test keeps the shift within 32 bits.
bool IsGround(Frame& frame, const SimKit::SimTriggerInfo& info) {
    if (!info.IsStatic) return false;
    const MapSettings* map = FindMapSettings(frame);
    const int32_t mask = map != nullptr ? map->GroundLayerMask : 0;
    const int32_t layer = info.StaticData.Layer;
    return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
}

// One try per projectile: a live shield may be emptied at once, before the hit reaches it.
void TryBreakShield(Frame& frame, EntityHandle projectile, EntityHandle target) {
    const ShieldBreakerProjectile* breaker = frame.TryGetPointer<ShieldBreakerProjectile>(projectile);
    // A target without a Shield component returns before the draw and the removal, so the
    // projectile keeps its try for a later body.
    if (breaker == nullptr || !frame.Has<Shield>(target)) return;
    const FixedPoint probability = breaker->Probability;
    const FixedPoint draw = Globals(frame).RngSession.NextFixed();
    Shield* shield = frame.TryGetPointer<Shield>(target);
    if (probability >= draw && shield->CurrentHealth > FixedPoint::Zero) {
        // Saved before the health is zeroed, because the event reports the amount taken off.
        const FixedPoint whole = shield->CurrentHealth;
        shield->CurrentHealth = FixedPoint::Zero;
        const EntityHandle troop = TroopHelper::GetTroopEntity(frame, target);
        frame.Events().Raise<EventTroopTakeDamage>(troop, DamageHelper::GetDamageView(whole, true, true, true, false, target.Index));
    }
    // The try is used up whether the draw won, lost or met an empty shield.
    frame.Remove<ShieldBreakerProjectile>(projectile);
}

}  // namespace

// An entity carries Projectile in flight or RollingProjectile after StartRolling, and a piercing
// one also a list of factors. Whichever components are present give up their lists here, before
// Destroy, while they can still be read.
void ProjectileSystem::DestroyProjectile(Frame& frame, EntityHandle projectile) {
    if (const Projectile* p = frame.TryGetPointer<Projectile>(projectile)) FreeLists(frame, p->Damage);
    if (const RollingProjectile* r = frame.TryGetPointer<RollingProjectile>(projectile)) FreeLists(frame, r->Damage);
    if (const ShotTroughProjectile* s = frame.TryGetPointer<ShotTroughProjectile>(projectile)) frame.FreeList(s->DamageMultipliersPtr.Ref);
    frame.Destroy(projectile);
}

void ProjectileSystem::Update(Frame& frame, ProjectileFilter& filter) {
    // The filter needs Projectile and ProjectileMotor, which StartRolling removes, so this limit
    // covers the flight only. A shot launched at 12 s goes on the first update at 22 s or later.
    if (Time::GetCurrentTime(frame) - filter.Get<ProjectileMotor>()->StartTime >= Lifetime) DestroyProjectile(frame, filter.Entity);
}

void ProjectileSystem::LaunchProjectile(Frame& frame, EntityHandle owner, FixedVector3 targetPoint, Attack attack) {
    const AttackSettings* settings = frame.FindAsset<AttackSettings>(attack.AttackSettings.Id);
    if (settings == nullptr) return;
    const auto* range = dynamic_cast<const RangeAttackSettingsContainer*>(&settings->GetSettings());
    const EntityTransform* from = frame.TryGetPointer<EntityTransform>(owner);
    if (range == nullptr || from == nullptr) return;
    // Copied by value so that nothing after the entity creation below relies on a pointer into
    // component storage.
    const EntityTransform ownerTransform = *from;

    const SimKit::EntityTemplate* prototype = frame.FindAsset<SimKit::EntityTemplate>(range->Projectile.Id);
    const EntityHandle projectile = prototype != nullptr ? frame.Create(*prototype) : frame.Create();
    if (!frame.Exists(projectile)) return;

    // The spawn offset is given in the owner's local axes, so it turns with the owner.
    const FixedVector3 start = ownerTransform.Position + ownerTransform.Rotation * range->SpawnProjectileOffset;
    // Measured to the aimed point before scatter moves it; both the scatter factor and the flight
    // time use this distance.
    const FixedPoint d = FixedVector3::Distance(start, targetPoint);
    if (range->MaxScatter > FixedPoint::Zero) {
        const FixedPoint span = range->MaxDistance - range->MinDistance;
        // Scatter grows linearly from none at MinDistance to MaxScatter at MaxDistance. With a
        // range of 4 to 12, d = 10 gives k = 6 / 8 = 0.75, so a MaxScatter of 2 shifts the target
        // by at most 1.5. A zero span gives 0 instead of a division by zero.
        const FixedPoint k = span == FixedPoint::Zero ? FixedPoint::Zero : FixedMath::Clamp01((d - range->MinDistance) / span);
        const SimKit::FixedVector2 u = Common::RNGHelper::InsideUnitCircle(frame);
        targetPoint += FixedVector3{k * (u.X * range->MaxScatter), FixedPoint::Zero, k * (u.Y * range->MaxScatter)};
    }

    const bool isArrow = range->projectileType == ProjectileType::Arrow;
    const Damage damage = DamageHelper::GetUnitDamage(frame, owner, *settings, attack, isArrow ? DamageType::Arrow : DamageType::Explosion, false);
    const PerkModifiers rolling = PerkHelper::GetUnitPerkModifiers(frame, owner, false, false);

    Projectile p;
    if (Troop troop; TroopHelper::TryGetTroop(frame, owner, troop)) p.CardSettings = troop.Settings;
    p.UnitOwner = owner;
    p.projectileType = range->projectileType;
    p.DamageRadius = range->DamageRadius;
    p.IsRollingAfterTouchdown = range->IsRollingAfterTouchdown;
    // The component takes over the damage lists, which is why this method does not free them.
    p.Damage = damage;
    p.RollingDamage = range->RollingDamage * rolling.DamageValueModifier;
    (void)frame.Set(projectile, p);

    EntityTransform transform;
    // Starts from the transform the template gave, if there is one, so that only the position is
    // replaced.
    if (const EntityTransform* t = frame.TryGetPointer<EntityTransform>(projectile)) transform = *t;
    transform.Position = start;
    (void)frame.Set(projectile, transform);

    ProjectileMotor motor;
    motor.Speed = range->ProjectileSpeed;
    motor.StartPosition = start;
    motor.LastFramePosition = start;
    motor.TargetPosition = targetPoint;
    motor.StartTime = Time::GetCurrentTime(frame);
    motor.FullTime = d / range->ProjectileSpeed;
    (void)frame.Set(projectile, motor);

    if (const ShotThroughPerk* through = frame.TryGetPointer<ShotThroughPerk>(owner)) {
        ShotTroughProjectile rider;
        rider.Count = 0;
        // The projectile needs a list of its own: DestroyProjectile frees it, and sharing the
        // perk's list would take it from the owner.
        rider.DamageMultipliersPtr = frame.CopyList<FixedPoint>(through->DamageMultipliersPtr.Ref).Ptr();
        (void)frame.Add(projectile, rider);
    }
    if (const ShieldBreakerPerk* breaker = frame.TryGetPointer<ShieldBreakerPerk>(owner)) {
        (void)frame.Add(projectile, ShieldBreakerProjectile{breaker->Probability});
    }
    SlowdownProjectilePerkSystem::ProceedProjectile(frame, owner, projectile);
    TagForCollisionPerkSystem::ProceedProjectile(frame, owner, projectile);
}

bool ProjectileSystem::CanBeHit(Frame& frame, EntityHandle target, const Damage& damage) {
    const Body* body = frame.TryGetPointer<Body>(target);
    const Team* team = frame.TryGetPointer<Team>(target);
    return body != nullptr && team != nullptr && body->IsAlive() && team->CanTakeDamage(damage);
}

void ProjectileSystem::HitTarget(Frame& frame, EntityHandle projectile, const Damage& damage, EntityHandle target, FixedVector3 position) {
    // Tested for each target, since OnGrounded passes in every overlapping body unchecked and an
    // earlier hit of the same blast may have changed this one.
    if (!CanBeHit(frame, target, damage)) return;
    SlowdownProjectilePerkSystem::OnHitProjectile(frame, projectile, target);
    TagForCollisionPerkSystem::OnHitProjectile(frame, projectile, target);
    frame.Signals().Raise(&ISignalTakeDamage::TakeDamage, target, damage);
    frame.Events().Raise<EventBodyRangedHit>(damage.Owner, target, position);
    frame.Events().Raise<EventProjectileHit>(projectile, position);
}

void ProjectileSystem::TriggerEntered(Frame& frame, const SimKit::SimTriggerInfo& info) {
    const EntityHandle e = info.Entity;
    const Projectile* projectile = frame.TryGetPointer<Projectile>(e);
    if (projectile == nullptr) return;
    // The shot starts at its owner and must not strike it on the way out.
    if (!info.IsStatic && info.Other == projectile->UnitOwner) return;
    if (IsGround(frame, info)) {
        OnGrounded(frame, e);
        return;
    }
    // A ShellOnGround flies past bodies and acts only on landing; static geometry that is not
    // ground stops no projectile.
    if (projectile->projectileType == ProjectileType::ShellOnGround || info.IsStatic) return;
    const EntityHandle target = info.Other;
    // Comes before the shield and piercing steps, so a body that cannot be hit uses up neither the
    // shield try nor a pierce.
    if (!CanBeHit(frame, target, projectile->Damage)) return;

    bool destroy = true;
    const Damage hit = projectile->Damage;
    bool hitOwnsLists = false;
    TryBreakShield(frame, e, target);
    if (ShotTroughProjectile* through = frame.TryGetPointer<ShotTroughProjectile>(e)) {
        through->Count += 1;
        const SimKit::FrameList<FixedPoint> factors = frame.ResolveList(through->DamageMultipliersPtr);
        const int32_t length = factors.IsValid() ? factors.Count() : 0;
        // Count is already raised, so the factor picked is the one for the next target. With
        // factors 1, 0.5, 0.25 and damage 100, the first body takes 100 and 50 is stored; the
        // second takes 50 and 12.5 is stored; the third takes 12.5, Count reaches 3 and the
        // projectile ends.
        const int32_t index = std::clamp(through->Count, 0, std::max(0, length - 1));
        const FixedPoint m = length > 0 ? factors.Get(index) : FixedPoint::One;
        const int32_t count = through->Count;
        Projectile* p = frame.TryGetPointer<Projectile>(e);
        // From here the component holds the weakened copy, and only the local hit still refers to
        // the old lists.
        p->Damage = Damage::CopyWithNewValue(frame, hit, m * hit.Value);
        hitOwnsLists = true;
        const Shield* shield = frame.TryGetPointer<Shield>(target);
        // Read after TryBreakShield and before the damage: a shield just broken lets the shot
        // through, while one still standing stops it. An empty factor list also ends it at the
        // first body.
        destroy = (shield != nullptr && shield->CurrentHealth > FixedPoint::Zero) || count >= length;
    }
    const EntityTransform* transform = frame.TryGetPointer<EntityTransform>(e);
    const FixedVector3 position = transform != nullptr ? transform->Position : FixedVector3{};
    HitTarget(frame, e, hit, target, position);
    // Only a piercing hit is freed here, once HitTarget is done with it. Otherwise the component
    // still owns these lists and DestroyProjectile would free them a second time.
    if (hitOwnsLists) FreeLists(frame, hit);
    // Handlers of the signals raised by HitTarget may already have destroyed the entity.
    if (destroy && frame.Exists(e)) DestroyProjectile(frame, e);
}

void ProjectileSystem::OnGrounded(Frame& frame, EntityHandle e) {
    const Projectile* p = frame.TryGetPointer<Projectile>(e);
    if (p == nullptr) return;
    const bool isArrow = p->projectileType == ProjectileType::Arrow;
    frame.Events().Raise<EventOnGrounded>(e, isArrow);
    if (!isArrow) {
        const EntityTransform* transform = frame.TryGetPointer<EntityTransform>(e);
        const FixedVector3 position = transform != nullptr ? transform->Position : FixedVector3{};
        // Damage and the rolling flag are copied out because the hits below raise signals, after
        // which p may no longer be valid.
        const Damage damage = p->Damage;
        const bool rolls = p->IsRollingAfterTouchdown;
        for (const SimKit::SimPhysicsHit& h : SimKit::SimPhysicsScene::OverlapSphere(frame, position, p->DamageRadius)) {
            if (h.IsStatic || !frame.Has<Body>(h.Entity)) continue;
            HitTarget(frame, e, damage, h.Entity, position);
        }
        frame.Signals().Raise(&ISignalProjectileOnGround::ProjectileOnGround, e);
        // Asks for the component again, since a handler may have removed it. The return below
        // keeps the rolling entity from being destroyed at the end.
        if (rolls && frame.Has<Projectile>(e)) {
            StartRolling(frame, e);
            return;
        }
    }
    if (frame.Exists(e)) DestroyProjectile(frame, e);
}

void ProjectileSystem::StartRolling(Frame& frame, EntityHandle e) {
    const Projectile* p = frame.TryGetPointer<Projectile>(e);
    const ProjectileMotor* m = frame.TryGetPointer<ProjectileMotor>(e);
    const EntityTransform* t = frame.TryGetPointer<EntityTransform>(e);
    if (p == nullptr || m == nullptr || t == nullptr) return;
    FixedVector3 dir = (m->TargetPosition - m->StartPosition).Normalized();
    dir.Y = FixedPoint::Zero;
    // Motor and position are copied because the removals below end the components that m and p
    // point to.
    const ProjectileMotor motor = *m;
    const FixedVector3 position = t->Position;
    // The order matters: copy the damage with the rolling value, free the old lists, then remove
    // the component that refers to them.
    const Damage rollingDamage = Damage::CopyWithNewValue(frame, p->Damage, p->RollingDamage);
    FreeLists(frame, p->Damage);
    // Without Projectile the entity no longer passes the checks in Update and TriggerEntered here;
    // RollingProjectileSystem's filter picks it up instead.
    frame.Remove<Projectile>(e);
    frame.Remove<ProjectileMotor>(e);
    (void)frame.Add(e, HeightControl{});
    RollingProjectile rolling;
    // The time the distance takes at the flight speed: 8 units at speed 16 give 0.5 s.
    rolling.FullTime = RollingDistance / motor.Speed;
    rolling.Speed = motor.Speed;
    rolling.StartTime = Time::GetCurrentTime(frame);
    rolling.TargetPosition = position + dir * RollingDistance;
    rolling.Damage = rollingDamage;
    (void)frame.Add(e, rolling);
}

}  // namespace Halvrek::Systems
