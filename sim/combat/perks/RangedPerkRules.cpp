// The ranged-attack perks over time: projectile slowdowns, the discomfort factor at short range, the
// aura left by landing shells, and the armour-piercing shot.
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/combat/damage/MultipliersHelper.h"
#include "sim/combat/perks/AuraSpawnPerkSystem.h"
#include "sim/combat/perks/PerkTroops.h"
#include "sim/combat/perks/ShootingAtDistanceDiscomfortPerkSystem.h"
#include "sim/combat/perks/ShotThroughPerkSystem.h"
#include "sim/combat/perks/SlowdownProjectilePerkSystem.h"
#include "sim/rules/battle/Time.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/squads/SquadBlackboardSetterSystem.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/AuraSpawnPerk.h"
#include "sim/schema/components/Projectile.h"
#include "sim/schema/components/ProjectileMotor.h"
#include "sim/schema/components/ShotThroughPerk.h"
#include "sim/schema/components/SlowdownAttackSpeedProjectileMultiplier.h"
#include "sim/schema/components/SlowdownMoveSpeedProjectileMultiplier.h"
#include "sim/schema/components/SlowdownProjectile.h"
#include "sim/schema/components/SlowdownProjectilePerk.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/signals/ISignalSpawnAuraScene.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

bool ShotThroughPerkSystem::IsArmorPiercing(Frame& frame, EntityHandle unit) {
    const ShotThroughPerk* perk = frame.TryGetPointer<ShotThroughPerk>(unit);
    return perk != nullptr && perk->IsArmorPiercing;
}

// Copies the slowdown from the shooter onto the projectile, so OnHitProjectile needs only the
// projectile and later changes to the shooter's perk do not alter a shot already marked.
void SlowdownProjectilePerkSystem::ProceedProjectile(Frame& frame, EntityHandle owner, EntityHandle projectile) {
    const SlowdownProjectilePerk* perk = frame.TryGetPointer<SlowdownProjectilePerk>(owner);
    if (perk == nullptr) return;
    SlowdownProjectile rider;
    rider.AttackSpeedMultiplier = perk->AttackSpeedMultiplier;
    rider.Duration = perk->Duration;
    rider.MoveSpeedMultiplier = perk->MoveSpeedMultiplier;
    (void)frame.Add(projectile, rider);
}

namespace {

// The one slowdown of a kind on an entity: a stronger one replaces it, an equal one renews its time.
template <class Effect, class Add, class Remove>
void Slow(Frame& frame, EntityHandle entity, FixedPoint factor, FixedPoint stop, Add&& add, Remove&& remove) {
    // A smaller factor is the stronger slowdown. With 0.8 active until 10, a hit of 0.6 ending at
    // 12 swaps the factor and the time; a further 0.8 ending at 13 then changes nothing, not even
    // the time.
    Effect* effect = frame.TryGetPointer<Effect>(entity);
    if (effect == nullptr) {
        add(factor);
        Effect fresh;
        fresh.Multiplier = factor;
        fresh.TimeStop = stop;
        (void)frame.Add(entity, fresh);
        return;
    }
    if (factor < effect->Multiplier) {
        const FixedPoint old = effect->Multiplier;
        // The old factor must leave before the new one enters, or both would multiply together.
        remove(old);
        add(factor);
        // Fetched again because the two callbacks change the frame in between. They must leave the
        // effect on the entity, since the pointer is used without a test.
        effect = frame.TryGetPointer<Effect>(entity);
        effect->Multiplier = factor;
        effect->TimeStop = stop;
    } else if (factor == effect->Multiplier) {
        effect->TimeStop = stop;
    }
}

}  // namespace

// Splits the slowdown by owner: the move part is kept once per troop, so hits on several of its
// units share one effect, while the attack part is kept on the unit that was hit.
void SlowdownProjectilePerkSystem::OnHitProjectile(Frame& frame, EntityHandle projectile, EntityHandle target) {
    const SlowdownProjectile* rider = frame.TryGetPointer<SlowdownProjectile>(projectile);
    if (rider == nullptr) return;
    const SlowdownProjectile values = *rider;
    // An absolute end time, so Update only has to compare it with the clock: a hit at 20 lasting 3
    // ends at 23.
    const FixedPoint stop = Time::GetCurrentTime(frame) + values.Duration;
    // A multiplier of 1.0 or more is no slowdown and is skipped, which lets a perk slow only
    // movement or only attacks.
    if (values.MoveSpeedMultiplier < FixedPoint::One) {
        EntityHandle troop;
        if (TroopHelper::TryGetTroopEntity(frame, target, troop) && frame.Has<SquadMotor>(troop)) {
            Slow<SlowdownMoveSpeedProjectileMultiplier>(
                frame, troop, values.MoveSpeedMultiplier, stop,
                // The troop owns its slowdown, so its ignore-slowdown perk may ignore it.
                [&](FixedPoint f) { MultipliersHelper::ApplyMoveSpeedMultiplierToTroop(frame, troop, troop, f, false); },
                [&](FixedPoint f) { MultipliersHelper::ApplyMoveSpeedMultiplierToTroop(frame, troop, troop, f, true); });
        }
    }
    if (values.AttackSpeedMultiplier < FixedPoint::One && frame.Has<UnitAttack>(target)) {
        Slow<SlowdownAttackSpeedProjectileMultiplier>(
            frame, target, values.AttackSpeedMultiplier, stop,
            [&](FixedPoint f) { frame.TryGetPointer<UnitAttack>(target)->AddSpeedMultiplier(frame, UnitAttack::MultiplierApplyType::AllAttacks, f); },
            [&](FixedPoint f) {
                frame.TryGetPointer<UnitAttack>(target)->RemoveSpeedMultiplier(frame, UnitAttack::MultiplierApplyType::AllAttacks, f);
            });
    }
}

// Ends the slowdowns that Slow started. Each effect stores the factor it applied, and exactly that
// value is taken back before the effect is removed; removing the effect alone would leave the
// target slowed for good.
void SlowdownProjectilePerkSystem::Update(Frame& frame) {
    const FixedPoint now = Time::GetCurrentTime(frame);
    for (auto& f : frame.Filter<SquadMotor, SlowdownMoveSpeedProjectileMultiplier>()) {
        const SlowdownMoveSpeedProjectileMultiplier effect = *f.Get<SlowdownMoveSpeedProjectileMultiplier>();
        // An effect whose end time equals the current time is already over.
        if (effect.TimeStop > now) continue;
        MultipliersHelper::ApplyMoveSpeedMultiplierToTroop(frame, f.Entity, f.Entity, effect.Multiplier, true);
        frame.Remove<SlowdownMoveSpeedProjectileMultiplier>(f.Entity);
    }
    for (auto& f : frame.Filter<UnitAttack, SlowdownAttackSpeedProjectileMultiplier>()) {
        const SlowdownAttackSpeedProjectileMultiplier effect = *f.Get<SlowdownAttackSpeedProjectileMultiplier>();
        if (effect.TimeStop > now) continue;
        f.Get<UnitAttack>()->RemoveSpeedMultiplier(frame, UnitAttack::MultiplierApplyType::AllAttacks, effect.Multiplier);
        frame.Remove<SlowdownAttackSpeedProjectileMultiplier>(f.Entity);
    }
}

// Switches a damage factor on while the squad's attack target is within the card's discomfort
// radius and off otherwise. IsApplied records whether the units carry the factor now.
void ShootingAtDistanceDiscomfortPerkSystem::Update(Frame& frame, ShootingAtDistanceDiscomfortPerkFilter& filter) {
    ShootingAtDistanceDiscomfortPerk* perk = filter.Get<ShootingAtDistanceDiscomfortPerk>();
    const FixedPoint now = Time::GetCurrentTime(frame);
    // Limits the distance test to one per deltaTimeCheck, so the factor can lag behind the real
    // distance by about that long.
    if (now - perk->TimeLastCheck < deltaTimeCheck) return;
    perk->TimeLastCheck = now;
    const EntityHandle squad = filter.Entity;
    const Troop own = *filter.Get<Troop>();
    const EntityHandle target = SquadBlackboardSetterSystem::GetTargetAttack(frame, squad);
    bool wanted = false;
    const Troop* aimed = frame.TryGetPointer<Troop>(target);
    const SquadCardSettings* card = frame.FindAsset<SquadCardSettings>(own.Settings.Id);
    // The distance is measured on the ground between the two troop positions, and the radius
    // itself counts as inside. With no target or no card, wanted stays false, which also takes an
    // active factor off.
    if (aimed != nullptr && card != nullptr) wanted = FixedVector3::GroundDistance(own.Position, aimed->Position) <= card->DiscomfortRadius;
    // Only a change goes further. Without this, every check inside the radius would add the factor
    // once more.
    if (wanted == static_cast<bool>(perk->IsApplied)) return;
    const FixedPoint factor = perk->DamageMultiplier;
    perk->IsApplied = wanted;
    if (wanted) {
        PerkTroops::AddDamageFactor(frame, squad, factor);
    } else {
        PerkTroops::RemoveDamageFactor(frame, squad, factor);
    }
}

// Takes back a factor that is still active when the perk goes, since Update no longer visits the
// squad afterwards.
void ShootingAtDistanceDiscomfortPerkSystem::OnRemoved(Frame& frame, EntityHandle entity, ShootingAtDistanceDiscomfortPerk* component) {
    if (component->IsApplied) PerkTroops::RemoveDamageFactor(frame, entity, component->DamageMultiplier);
}

// Spawns the aura from the shooter's perk as it is when the shell lands: if the shooter has lost
// its troop or its perk by then, no aura appears.
void AuraSpawnPerkSystem::ProjectileOnGround(Frame& frame, EntityHandle projectile) {
    const Projectile* p = frame.TryGetPointer<Projectile>(projectile);
    const ProjectileMotor* motor = frame.TryGetPointer<ProjectileMotor>(projectile);
    if (p == nullptr || motor == nullptr) return;
    const EntityHandle shooter = p->Damage.Owner;
    const Troop* troop = frame.TryGetPointer<Troop>(shooter);
    const AuraSpawnPerk* perk = frame.TryGetPointer<AuraSpawnPerk>(shooter);
    if (troop == nullptr || perk == nullptr) return;
    const std::string code = perk->AuraCode.ToString();
    // The team comes from the damage record the projectile carries, and the place is the motor's
    // last recorded position.
    frame.Signals().Raise(&ISignalSpawnAuraScene::SpawnAuraScene, p->Damage.IdTeamOwner, troop->Settings, motor->LastFramePosition, code,
                          perk->IdGrade, perk->Duration, SimKit::FrameBool{false});
}

}  // namespace Halvrek::Systems
