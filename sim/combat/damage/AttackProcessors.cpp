/*
 * Advances one attack by one tick, turning battle time into damage signals, launches and
 * ammunition changes. Run gathers the attacker's data into a container and picks the processor by
 * the settings' type; Proceed then checks that the attack may go on, stamps its start, calls Hit
 * when the moment comes and clears the flags at the end. IsHitProceed, IsHit and TimeStartAttack
 * carry an attack from one call to the next, so it finishes only if Run keeps being called.
 * Ammunition is edited on a copy of the Attack entry and counts once set back into the list.
 */
#include "sim/combat/damage/AttackProcessors.h"

#include <vector>

#include "platform/simkit/nav/EntityTransform.h"
#include "sim/combat/damage/DamageHelper.h"
#include "sim/combat/perks/InstantRechargePerkSystem.h"
#include "sim/rules/common/FPExtension.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/OffsetPerFormationRangeAttackSettingsContainer.h"
#include "sim/rules/settings/RangeAttackSettingsContainer.h"
#include "sim/rules/settings/SectorAttackSettingsContainer.h"
#include "sim/rules/settings/SectorDamageOverTimeAttackSettingsContainer.h"
#include "sim/rules/squads/AttackHelper.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/DoubleShotPerk.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitMotor.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventBodyMeleeHit.h"
#include "sim/schema/frame/signals/ISignalLaunchProjectile.h"
#include "sim/schema/frame/signals/ISignalTakeDamage.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

namespace {

FixedPoint Now(const Frame& frame) { return Globals(frame).BattleController.Time; }

// The record's lists live on the frame heap; a hit is delivered synchronously, so they can go after it.
void FreeDamageLists(Frame& frame, const Damage& damage) {
    frame.FreeList(damage.KillTypesPtr.Ref);
    frame.FreeList(damage.RoshamboModifiersPtr.Ref);
}

}  // namespace

AttackProcessor::AttackInfo AttackProcessor::MakeAttackInfo(AttackProcessorContainer& c) {
    return AttackInfo{c.f, c.e, c.unitAttack, c.currentAttackSettings, c.attacks, c.idAttack};
}

// The Attack in a HitInfo is a copy taken when Run filled the container. A Hit that spends
// ammunition has to go through attacks and attackId to change the stored entry.
AttackProcessor::HitInfo AttackProcessor::MakeHitInfo(AttackProcessorContainer& c) {
    return HitInfo{c.f, c.e, c.targetAttack, c.currentAttackSettings, c.currentAttack, c.unitAttack, c.idAttack, c.attacks};
}

bool AttackProcessor::IsAttackAvailable(AttackInfo& /*info*/) { return true; }

// The session's random generator is used once per attack, on its first tick, and that tick answers
// zero. Drawing on each tick would change the animation in mid-attack and shift the later draws
// from the same generator.
FixedPoint AttackProcessor::StartIfIdle(Frame& frame, AttackProcessorContainer& c) {
    UnitAttack& ua = *c.unitAttack;
    if (!ua.IsHitProceed) {
        ua.AttackAnimationId = Globals(frame).RngSession.Next(0, c.currentAttackSettings->GetSettings().AnimationCount);
        ua.IsHitProceed = true;
        ua.TimeStartAttack = Now(frame);
    }
    return Now(frame) - ua.TimeStartAttack;
}

void AttackProcessor::Proceed(Frame& frame, AttackProcessorContainer& c) {
    const auto& settings = c.currentAttackSettings->GetSettings();
    const FixedPoint s = UnitAttack::GetSpeedMultiplier(frame, c.currentAttack);
    AttackInfo info = MakeAttackInfo(c);
    if (!IsAttackAvailable(info)) return;
    const FixedPoint t = StartIfIdle(frame, c);
    // HitTime is a fraction of the attack, not seconds. With AttackLength 1.0, HitTime 0.5 and a
    // speed multiplier of 2, the length is 0.5 s and the hit falls at 0.25 s.
    const FixedPoint length = settings.AttackLength / s;
    // IsHit limits the attack to one hit, however many ticks follow the hit moment.
    if (t >= settings.HitTime * length && !c.unitAttack->IsHit) {
        HitInfo hit = MakeHitInfo(c);
        Hit(hit);
        c.unitAttack->IsHit = true;
    }
    // Tested after the hit, so a long tick that passes both the hit moment and the end still lands
    // the hit first. With both flags cleared, the next call starts a new attack.
    if (c.unitAttack->IsAttackLengthExceeded(frame)) {
        c.unitAttack->IsHit = false;
        c.unitAttack->IsHitProceed = false;
    }
    c.unitAttack->AttackProgress = t / length;
}

// Answers false when there is nothing to run: no UnitAttack, no valid list, an index outside it or
// settings that are not found. True means only that the processor ran; it may have declined to
// start the attack.
bool AttackProcessor::Run(Frame& frame, EntityHandle attacker, EntityHandle target, int32_t idAttack) {
    UnitAttack* ua = frame.TryGetPointer<UnitAttack>(attacker);
    if (ua == nullptr) return false;
    AttackProcessorContainer c;
    c.f = &frame;
    c.e = attacker;
    c.targetAttack = target;
    c.unitAttack = ua;
    c.idAttack = idAttack;
    c.attacks = frame.ResolveList(ua->AttacksPtr);
    if (!c.attacks.IsValid() || idAttack < 0 || idAttack >= c.attacks.Count()) return false;
    c.currentAttack = c.attacks.Get(idAttack);
    c.currentAttackSettings = frame.FindAsset<AttackSettings>(c.currentAttack.AttackSettings.Id);
    if (c.currentAttackSettings == nullptr) return false;
    AttackProcessorList::Get(c.currentAttackSettings->AttackProcessorType()).Proceed(frame, c);
    return true;
}

void MeleeAttackProcessor::Hit(HitInfo& info) {
    Frame& frame = *info.f;
    const Damage damage = DamageHelper::GetUnitDamage(frame, info.e, *info.attackSettings, info.attack, DamageType::Melee, false);
    frame.Signals().Raise(&ISignalTakeDamage::TakeDamage, info.targetAttack, damage);
    frame.Events().Raise<EventBodyMeleeHit>(info.e, info.targetAttack);
    // Last on purpose of order: the damage signal above still reads the record's lists.
    FreeDamageLists(frame, damage);
}

// Decides whether the magazine lets a new attack start. A settings amount below 1 means there is
// no magazine, and the entry stays untouched.
bool RangeAttackProcessor::ProceedCassette(AttackInfo& info, const RangeAttackSettingsContainer& settings, Attack& attack) {
    if (settings.cassetteSettings.Amount < 1) return true;
    bool allowed = true;
    if (attack.Cassette.ReloadTime > FixedPoint::Zero || attack.Cassette.Amount < 1) {
        // An empty magazine is refilled here, yet this try is still refused. Even after an instant
        // recharge the shot has to wait for the next call, which finds rounds and no reload time.
        if (attack.Cassette.Amount < 1) Reload(*info.f, info.e, *info.unitAttack, settings, attack);
        allowed = false;
    } else {
        info.unitAttack->IsAwaitReload = false;
    }
    // Reload changed only the local copy, so without this the refill would be lost and the
    // magazine would be found empty again on the next try.
    info.attacks.Set(info.idAttack, attack);
    return allowed;
}

// The rounds are back as soon as the reload starts, so during it the entry shows a full magazine
// and ReloadTime alone holds the fire. The caller has to set the entry back into the list.
void RangeAttackProcessor::Reload(Frame& frame, EntityHandle unit, UnitAttack& unitAttack, const RangeAttackSettingsContainer& settings,
                                  Attack& attack) {
    const bool instant = InstantRechargePerkSystem::ProceedInstantRechargePerk(frame, unit);
    attack.Cassette.Amount = settings.cassetteSettings.Amount;
    attack.Cassette.ReloadTime = instant ? FixedPoint::Zero : settings.cassetteSettings.ReloadTime;
    unitAttack.IsAwaitReload = true;
}

bool RangeAttackProcessor::IsAttackAvailable(AttackInfo& info) {
    // An attack under way is not checked again. Its own shot may have emptied the magazine and
    // started a reload; refusing here would keep Proceed from reaching the end test, and the flags
    // would stay set.
    if (info.unitAttack->IsHitProceed) return true;
    const auto* range = dynamic_cast<const RangeAttackSettingsContainer*>(&info.currentAttackSettings->GetSettings());
    Attack attack = info.attacks.Get(info.idAttack);
    const bool loaded = range == nullptr || ProceedCassette(info, *range, attack);
    return loaded && AttackHelper::CheckLimitedShells(attack);
}

// Leads a moving target: the flight time for the present distance, times the target's velocity, is
// added to its position. At distance 10, speed 20 and velocity 2 the aim lies 0.5 * 2 = 1 ahead.
// ProjectileSpeed must not be zero.
FixedVector3 RangeAttackProcessor::CalculateProjectileEstimatedPosition(Frame& frame, EntityHandle attacker, EntityHandle target,
                                                                       const RangeAttackSettingsContainer& settings) {
    const auto* from = frame.TryGetPointer<SimKit::EntityTransform>(attacker);
    const auto* to = frame.TryGetPointer<SimKit::EntityTransform>(target);
    // Without the attacker's transform the aim is the target's present position, with no lead;
    // without the target's it is the zero vector.
    if (from == nullptr || to == nullptr) return to != nullptr ? to->Position : FixedVector3{};
    const FixedPoint d = FixedVector3::Distance(from->Position, to->Position);
    FixedVector3 p = to->Position;
    if (settings.projectileType == ProjectileType::Arrow) p = p + FixedVector3::Up;
    const UnitMotor* motor = frame.TryGetPointer<UnitMotor>(target);
    const FixedVector3 v = motor != nullptr ? motor->Velocity : FixedVector3{};
    return p + v * (d / settings.ProjectileSpeed);
}

// Spreads a squad's shots over the aimed squad: each unit aims at that troop's position plus the
// offset of its own formation slot. Settings of another kind, or an attacker without a troop, fall
// back to the plain range aim.
FixedVector3 OffsetPerFormationRangeAttackProcessor::CalculateProjectileEstimatedPosition(Frame& frame, EntityHandle attacker,
                                                                                         EntityHandle target,
                                                                                         const RangeAttackSettingsContainer& settings) {
    const auto* formation = dynamic_cast<const OffsetPerFormationRangeAttackSettingsContainer*>(&settings);
    const Unit* unit = frame.TryGetPointer<Unit>(attacker);
    if (formation == nullptr || unit == nullptr || !frame.Has<Troop>(unit->SquadOwner))
        return RangeAttackProcessor::CalculateProjectileEstimatedPosition(frame, attacker, target, settings);
    const Troop own = frame.Get<Troop>(unit->SquadOwner);
    const Troop aimed = TroopHelper::GetTroop(frame, target);
    const FixedVector3 dir = (aimed.Position - own.Position).Normalized();
    // Slot offsets are given relative to the line from squad to squad; this rotation turns them
    // into battle directions, so the pattern follows the squad as it aims elsewhere.
    const SimKit::FixedQuaternion r = SimKit::FixedQuaternion::LookRotation(dir);
    FixedVector3 o{};
    if (const UnitMotor* motor = frame.TryGetPointer<UnitMotor>(attacker); motor != nullptr) {
        const auto& offsets = formation->AttackOffsetPerForamftion;
        // An index without a slot leaves the offset at zero, and the unit aims at the middle of
        // the pattern.
        if (motor->FormationIndex >= 0 && static_cast<size_t>(motor->FormationIndex) < offsets.size()) {
            const auto& slot = offsets[static_cast<size_t>(motor->FormationIndex)];
            o = FixedVector3{slot.X, FixedPoint::Zero, slot.Y};
        }
    }
    const auto* squadTransform = frame.TryGetPointer<SimKit::EntityTransform>(unit->SquadOwner);
    const FixedVector3 origin = squadTransform != nullptr ? squadTransform->Position : own.Position;
    // Measured from the squad, not from the single unit, so its members work with the same flight
    // time and their pattern is not distorted by where each one stands.
    const FixedPoint d = FixedVector3::Distance(origin, aimed.Position);
    const UnitMotor* targetMotor = frame.TryGetPointer<UnitMotor>(target);
    const FixedVector3 v = targetMotor != nullptr ? targetMotor->Velocity : FixedVector3{};
    return aimed.Position + r * o + v * (d / settings.ProjectileSpeed);
}

void RangeAttackProcessor::Hit(HitInfo& info) {
    Frame& frame = *info.f;
    const auto* range = dynamic_cast<const RangeAttackSettingsContainer*>(&info.attackSettings->GetSettings());
    if (range == nullptr) return;
    // Worked out once, before the launches, so the shots of a double-shot perk share one aim
    // point.
    const FixedVector3 aim = CalculateProjectileEstimatedPosition(frame, info.e, info.targetAttack, *range);
    const DoubleShotPerk* doubleShot = frame.TryGetPointer<DoubleShotPerk>(info.e);
    const int32_t shots = doubleShot != nullptr ? doubleShot->Amount : 1;
    for (int32_t i = 0; i < shots; ++i) {
        frame.Signals().Raise(&ISignalLaunchProjectile::LaunchProjectile, info.e, aim, info.attack);
    }
    // Read afresh after the launches. One Hit costs one shell and one round of the magazine,
    // whatever the number of projectiles: with an Amount of 2 from the perk, a magazine of 3 still
    // lasts three hits.
    Attack entry = info.attacks.Get(info.attackId);
    if (entry.isLimitedShell) entry.ShellCount -= 1;
    if (range->cassetteSettings.Amount >= 1) entry.Cassette.Amount -= 1;
    // The attack choice passes over an empty magazine that does not await its reload, so no later try
    // of this attack would come to reload it: the reload starts with the last shot.
    UnitAttack* unitAttack = frame.TryGetPointer<UnitAttack>(info.e);  // the launches above may have moved storage
    if (range->cassetteSettings.Amount >= 1 && entry.Cassette.Amount < 1 && !entry.Cassette.AwaitReload && unitAttack != nullptr)
        Reload(frame, info.e, *unitAttack, *range, entry);
    info.attacks.Set(info.attackId, entry);
}

// Hits each attackable body in reach and inside the sector; the chosen target gets no special
// treatment.
void SectorAttackProcessor::Hit(HitInfo& info) {
    Frame& frame = *info.f;
    const Damage damage = DamageHelper::GetUnitDamage(frame, info.e, *info.attackSettings, info.attack, DamageType::Melee, false);
    const Team* own = frame.TryGetPointer<Team>(info.e);
    const auto* from = frame.TryGetPointer<SimKit::EntityTransform>(info.e);
    if (own == nullptr || from == nullptr) {
        // The record was built before this test, so leaving early has to release its lists too.
        FreeDamageLists(frame, damage);
        return;
    }
    const Team ownTeam = *own;
    const SimKit::EntityTransform fromTransform = *from;
    const FixedPoint reach = info.attackSettings->GetSettings().MaxDistance;
    std::vector<EntityHandle> targets;
    for (auto& f : frame.Filter<Body, SimKit::EntityTransform, Team>()) {
        if (f.Entity == info.e || !ownTeam.CanAttack(*f.Get<Team>())) continue;
        if (AttackHelper::GetDistanceWithRadius(frame, info.e, f.Entity) > reach) continue;
        const FixedPoint angle = Common::FPExtension::AngleSignProjectY(fromTransform, *f.Get<SimKit::EntityTransform>());
        // The sign only tells the side, so Sector is the half-width: a value of 45 takes in angles
        // from -45 to 45. Both the edge of the sector and the exact reach count as inside.
        if ((angle < FixedPoint::Zero ? -angle : angle) <= info.attack.Sector) targets.push_back(f.Entity);
    }
    // Delivered after the walk, in entity order: a hit may change the components the walk reads.
    for (const EntityHandle target : targets) {
        frame.Signals().Raise(&ISignalTakeDamage::TakeDamage, target, damage);
        frame.Events().Raise<EventBodyMeleeHit>(info.e, target);
    }
    // The targets share one record, so its lists are freed once, after the last delivery.
    FreeDamageLists(frame, damage);
}

// Replaces the single hit of the base version with repeated ones: IsHit is set but does not hold
// back the next hit, DotTimer does.
void SectorDamageOverTimeAttackProcessor::Proceed(Frame& frame, AttackProcessorContainer& c) {
    const auto& settings = c.currentAttackSettings->GetSettings();
    const FixedPoint s = UnitAttack::GetSpeedMultiplier(frame, c.currentAttack);
    AttackInfo info = MakeAttackInfo(c);
    if (!IsAttackAvailable(info)) return;
    // Has to come before StartIfIdle, which sets IsHitProceed. A timer of zero makes the first hit
    // land on the attack's first tick.
    if (!c.unitAttack->IsHitProceed) c.unitAttack->DotTimer = FixedPoint::Zero;
    const FixedPoint t = StartIfIdle(frame, c);
    // The end test comes first: a tick that ends the attack lands no hit of it, so one attack lands
    // exactly its number of hits.
    const bool ended = c.unitAttack->IsAttackLengthExceeded(frame);
    if (!ended && t >= c.unitAttack->DotTimer) {
        HitInfo hit = MakeHitInfo(c);
        Hit(hit);
        c.unitAttack->IsHit = true;
        const auto* dot = dynamic_cast<const SectorDamageOverTimeAttackSettingsContainer*>(&settings);
        // Adding to the due time, not to t, keeps late ticks from shifting the schedule: with a
        // delay of 0.5, a hit landed at 0.53 leaves the next one due at 1.0. At most one hit lands
        // per call.
        c.unitAttack->DotTimer += dot != nullptr ? dot->DOTDelay() : settings.AttackLength;
    }
    if (ended) {
        c.unitAttack->IsHit = false;
        c.unitAttack->IsHitProceed = false;
    }
    c.unitAttack->AttackProgress = t / (settings.AttackLength / s);
}

// One instance per type serves all attackers, so a processor must not keep data of an attack in
// its members. A type without a case of its own gets the melee processor.
AttackProcessor& AttackProcessorList::Get(AttackProcessorType type) {
    static MeleeAttackProcessor melee;
    static RangeAttackProcessor range;
    static OffsetPerFormationRangeAttackProcessor perFormation;
    static SectorAttackProcessor sector;
    static SectorDamageOverTimeAttackProcessor dot;
    switch (type) {
        case AttackProcessorType::Range: return range;
        case AttackProcessorType::OffsetPerFormationRange: return perFormation;
        case AttackProcessorType::Sector: return sector;
        case AttackProcessorType::SectorDamageOverTime: return dot;
        case AttackProcessorType::Melee: break;
    }
    return melee;
}

}  // namespace Halvrek::Systems
