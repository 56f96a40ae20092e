// The collision perks: ramming units damage what they touch; tagged troops take more of it.
#include <vector>

#include "platform/simkit/nav/EntityTransform.h"
#include "sim/combat/damage/DamageHelper.h"
#include "sim/combat/perks/CollisionPerkSystem.h"
#include "sim/combat/perks/TagForCollisionPerkSystem.h"
#include "sim/rules/battle/Time.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/TagForCollisionPerk.h"
#include "sim/schema/components/TagForCollisionProjectile.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/events/EventBodyMeleeHit.h"
#include "sim/schema/frame/signals/ISignalTakeDamage.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::EntityTransform;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

// Works in two phases: it hits hostile bodies in reach that the TargetsPtr list does not hold yet,
// then prunes that list to the bodies still in contact. The list is the memory between checks, so
// a body that stays in contact is hit once, and can be hit again only after a check has dropped
// it.
void CollisionPerkSystem::Update(Frame& frame, CollisionPerkFilter& filter) {
    if (!filter.Get<Body>()->IsAlive()) return;
    CollisionPerk* perk = filter.Get<CollisionPerk>();
    if (perk->CheckTimer < perk->CheckDelay) {
        perk->CheckTimer += frame.DeltaTime();
        return;
    }
    // Subtracting the delay keeps the overshoot: with a delay of 0.25 and ticks of 0.1 the timer
    // climbs to 0.3, the next update runs the check, and 0.05 carries over.
    perk->CheckTimer -= perk->CheckDelay;
    const UnitMotor motor = *filter.Get<UnitMotor>();
    if (motor.Velocity.Magnitude() < MinSpeed) return;
    const FixedPoint reach = motor.Radius * ReachFactor;
    const EntityHandle unit = filter.Entity;
    const Team team = *filter.Get<Team>();
    const FixedVector3 position = filter.Get<EntityTransform>()->Position;
    // Copied out before the signals below, since a handler may change components and perk must not
    // be read after that.
    const FixedPoint damageValue = perk->Damage;
    const SimKit::FrameListPtr<EntityHandle> targetsPtr = perk->TargetsPtr;

    std::vector<EntityHandle> contacts;
    std::vector<EntityHandle> candidates;
    for (auto& f : frame.Filter<Body, EntityTransform, Team>()) {
        // Measured between the two positions, without the other body's size: a unit of radius 0.4
        // reaches 0.6, that limit included.
        if (f.Entity == unit || FixedVector3::Distance(f.Get<EntityTransform>()->Position, position) > reach) continue;
        if (!team.CanAttack(*f.Get<Team>())) continue;
        candidates.push_back(f.Entity);
    }
    // Hits go out after the walk, in entity order: a hit may change the components the walk reads.
    for (const EntityHandle other : candidates) {
        // Recorded before the skip below, so that bodies hit at an earlier check also survive the
        // pruning at the end.
        contacts.push_back(other);
        SimKit::FrameList<EntityHandle> targets = frame.ResolveList(targetsPtr);
        if (!targets.IsValid() || targets.Contains(other)) continue;
        const Damage damage = DamageHelper::GetCollisionDamage(frame, unit, other, damageValue);
        frame.Signals().Raise(&ISignalTakeDamage::TakeDamage, other, damage);
        frame.Events().Raise<EventBodyMeleeHit>(unit, other);
        DamageHelper::FreeDamageLists(frame, damage);
        // Resolved again because a handler of the signal may have changed the list.
        targets = frame.ResolveList(targetsPtr);
        if (targets.IsValid()) targets.Add(other);
    }
    SimKit::FrameList<EntityHandle> targets = frame.ResolveList(targetsPtr);
    if (!targets.IsValid()) return;
    // Walking down keeps a removal from shifting entries still to be visited. With targets A, B, C
    // and contacts A, C, only B is dropped.
    for (int32_t i = targets.Count() - 1; i >= 0; --i) {
        if (std::find(contacts.begin(), contacts.end(), targets.Get(i)) == contacts.end()) targets.RemoveAt(i);
    }
}

namespace {

// The troop a hit lands on: a unit's squad, else the entity itself; none when that is not a troop.
bool TryGetTaggableTroop(Frame& frame, EntityHandle target, EntityHandle& troop) {
    troop = TroopHelper::GetTroopEntity(frame, target);
    return frame.Exists(troop) && frame.Has<Troop>(troop);
}

}  // namespace

// Copies the owner's values onto the projectile, so that OnHitProjectile needs neither the owner
// nor its perk.
void TagForCollisionPerkSystem::ProceedProjectile(Frame& frame, EntityHandle owner, EntityHandle projectile) {
    const TagForCollisionPerk* perk = frame.TryGetPointer<TagForCollisionPerk>(owner);
    if (perk == nullptr) return;
    TagForCollisionProjectile rider;
    rider.DamageMultiplier = perk->DamageMultiplier;
    rider.Duration = perk->Duration;
    (void)frame.Add(projectile, rider);
}

void TagForCollisionPerkSystem::OnHitProjectile(Frame& frame, EntityHandle projectile, EntityHandle target) {
    const TagForCollisionProjectile* rider = frame.TryGetPointer<TagForCollisionProjectile>(projectile);
    EntityHandle troop;
    if (rider == nullptr || !TryGetTaggableTroop(frame, target, troop)) return;
    const FixedPoint end = Time::GetCurrentTime(frame) + rider->Duration;
    // A repeated hit replaces multiplier and end time instead of stacking: with a duration of 5,
    // hits at 10 and 12 leave the effect ending at 17.
    if (TagForCollisionEffect* effect = frame.TryGetPointer<TagForCollisionEffect>(troop)) {
        effect->DamageMultiplier = rider->DamageMultiplier;
        effect->TimeDisable = end;
        return;
    }
    TagForCollisionEffect effect;
    effect.DamageMultiplier = rider->DamageMultiplier;
    effect.TimeDisable = end;
    (void)frame.Add(troop, effect);
}

void TagForCollisionPerkSystem::Update(Frame& frame, TagForCollisionEffectFilter& filter) {
    if (Time::GetCurrentTime(frame) >= filter.Get<TagForCollisionEffect>()->TimeDisable) frame.Remove<TagForCollisionEffect>(filter.Entity);
}

// The effect sits on the troop, so one tagging hit counts for later hits on all units of that
// squad. One is the neutral answer when there is no troop or no effect.
FixedPoint TagForCollisionPerkSystem::ProceedDamageMultiplier(Frame& frame, EntityHandle target) {
    EntityHandle troop;
    if (!TryGetTaggableTroop(frame, target, troop)) return FixedPoint::One;
    const TagForCollisionEffect* effect = frame.TryGetPointer<TagForCollisionEffect>(troop);
    return effect != nullptr ? effect->DamageMultiplier : FixedPoint::One;
}

}  // namespace Halvrek::Systems
