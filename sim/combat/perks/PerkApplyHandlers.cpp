// The apply handlers of the perk systems: each puts its perk on a freshly spawned squad, on the squad
// entity or on every unit of it (a component already there keeps its values).
#include <algorithm>
#include <vector>

#include "platform/simkit/nav/SimAvoidance.h"
#include "sim/combat/perks/AcceleratedRetreatPerkSystem.h"
#include "sim/combat/perks/AccelerationAfterTakeDamagePerkSystem.h"
#include "sim/combat/perks/AccelerationAtStartPerkSystem.h"
#include "sim/combat/perks/ArmorBoostWhenAuraActivePerkSystem.h"
#include "sim/combat/perks/ArmorPiercingPerkSystem.h"
#include "sim/combat/perks/ArrowProofDefenseModePerkSystem.h"
#include "sim/combat/perks/ArrowProofPerkSystem.h"
#include "sim/combat/perks/AttackSpeedAfterDeathAllyPerkSystem.h"
#include "sim/combat/perks/AuraSpawnPerkSystem.h"
#include "sim/combat/perks/ChargeFirstStrikePerkSystem.h"
#include "sim/combat/perks/ChargePerkSystem.h"
#include "sim/combat/perks/CollisionPerkSystem.h"
#include "sim/combat/perks/DamageGrowthPerkSystem.h"
#include "sim/combat/perks/DamageIncreaseAfterDeathUnitPerkSystem.h"
#include "sim/combat/perks/DamageIncreaseAfterDestructionEnemyPerkSystem.h"
#include "sim/combat/perks/DodgingArrowsPerkSystem.h"
#include "sim/combat/perks/DoubleShotPerkSystem.h"
#include "sim/combat/perks/FirstHitKillAfterChargePerkSystem.h"
#include "sim/combat/perks/FirstStrikeAfterChargePerkSystem.h"
#include "sim/combat/perks/FirstStrikePerkSystem.h"
#include "sim/combat/perks/FlagSpeedPerkSystem.h"
#include "sim/combat/perks/HitSpeedAfterBreakingShieldPerkSystem.h"
#include "sim/combat/perks/HitSpeedPerkSystem.h"
#include "sim/combat/perks/IgnoreMagicDamagePerkSystem.h"
#include "sim/combat/perks/IgnoreSlowdownPerkSystem.h"
#include "sim/combat/perks/ImmunityToMagicPerkSystem.h"
#include "sim/combat/perks/IncreasedDamageEachNextAttackPerkSystem.h"
#include "sim/combat/perks/InstantRechargePerkSystem.h"
#include "sim/combat/perks/InvisibilityPerkSystem.h"
#include "sim/combat/perks/LastStrikePerkSystem.h"
#include "sim/combat/perks/LimitedShellsPerkSystem.h"
#include "sim/combat/perks/MatryoshkaPerkSystem.h"
#include "sim/combat/perks/PerkHelper.h"
#include "sim/combat/perks/ReinforcedArmorPerkSystem.h"
#include "sim/combat/perks/RoshamboPerkSystem.h"
#include "sim/combat/perks/SectorMeleeAttackPerkSystem.h"
#include "sim/combat/perks/ShieldBreakerPerkSystem.h"
#include "sim/combat/perks/ShieldPerkSystem.h"
#include "sim/combat/perks/ShootingAtDistanceDiscomfortPerkSystem.h"
#include "sim/combat/perks/ShotThroughPerkSystem.h"
#include "sim/combat/perks/SlowdownProjectilePerkSystem.h"
#include "sim/combat/perks/StunFirstStrikePerkSystem.h"
#include "sim/combat/perks/StunPerkSystem.h"
#include "sim/combat/perks/TagForCollisionPerkSystem.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/AuraGroupAsset.h"
#include "sim/rules/settings/PerkSettings.h"
#include "sim/schema/components/AcceleratedRetreatPerk.h"
#include "sim/schema/components/AccelerationAfterTakeDamagePerk.h"
#include "sim/schema/components/AccelerationAtStartPerk.h"
#include "sim/schema/components/ArmorBoostWhenAuraActivePerk.h"
#include "sim/schema/components/ArrowProof.h"
#include "sim/schema/components/ArrowProofDefenseMode.h"
#include "sim/schema/components/AttackSpeedAfterDeathAllyPerk.h"
#include "sim/schema/components/AuraSpawnPerk.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/ChargeFirstStrikePerk.h"
#include "sim/schema/components/ChargePerk.h"
#include "sim/schema/components/CollisionPerk.h"
#include "sim/schema/components/DamageGrowthPerk.h"
#include "sim/schema/components/DamageIncreaseAfterDeathUnitPerk.h"
#include "sim/schema/components/DamageIncreaseAfterDestructionEnemyPerk.h"
#include "sim/schema/components/DodgingArrowsPerk.h"
#include "sim/schema/components/DoubleShotPerk.h"
#include "sim/schema/components/FirstHitKillAfterChargePerk.h"
#include "sim/schema/components/FirstStrike.h"
#include "sim/schema/components/FirstStrikeAfterChargePerk.h"
#include "sim/schema/components/FlagSpeed.h"
#include "sim/schema/components/HitSpeedAfterBreakingShieldPerk.h"
#include "sim/schema/components/IgnoreMagicDamagePerk.h"
#include "sim/schema/components/IgnoreSlowdownPerk.h"
#include "sim/schema/components/ImmunityToMagic.h"
#include "sim/schema/components/IncreasedDamageEachNextAttackPerk.h"
#include "sim/schema/components/InstantRechargePerk.h"
#include "sim/schema/components/InvisibilityPerk.h"
#include "sim/schema/components/LastStrike.h"
#include "sim/schema/components/Matryoshka.h"
#include "sim/schema/components/Roshambo.h"
#include "sim/schema/components/RoshamboModifier.h"
#include "sim/schema/components/Shield.h"
#include "sim/schema/components/ShieldBreakerPerk.h"
#include "sim/schema/components/ShootingAtDistanceDiscomfortPerk.h"
#include "sim/schema/components/ShotThroughPerk.h"
#include "sim/schema/components/SlowdownProjectilePerk.h"
#include "sim/schema/components/StunFirstStrikePerk.h"
#include "sim/schema/components/StunPerk.h"
#include "sim/schema/components/TagForCollisionPerk.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/UnitAttack.h"

namespace Halvrek::Systems {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

// Starting capacity of lists that begin empty, and the lower bound in CopyToFrame: 3 values
// reserve 8 places, 12 values reserve 12.
constexpr int32_t NewListCapacity = 8;

// The perk component with the container's same-named values, on the squad.
template <class Perk, class Container>
void AddCopied(Frame& frame, EntityHandle squadEntity, const Container& container) {
    // Callers name Perk and let Container be deduced. Fields with no same-named partner in the
    // container keep the component's defaults, so a perk that needs a renamed, computed or list
    // value is built by hand in its own handler instead.
    Perk perk;
    PerkHelper::CopySameNamed(container, perk);
    frame.Add(squadEntity, perk);
}

// The same, on every unit of the squad.
template <class Perk, class Container>
void AddCopiedToUnits(Frame& frame, EntityHandle squadEntity, const Container& container) {
    // The perk is filled once and then handed to the helper for the whole squad, so all units
    // start with equal values.
    Perk perk;
    PerkHelper::CopySameNamed(container, perk);
    PerkHelper::AddPerkToAllUnitsOfSquad(frame, squadEntity, perk);
}

// Calls fn with each unit handle in list order. An entity without a Squad component gives no
// calls, so the handlers need no check of their own. The list is walked by index, so fn must not
// add or remove units of this squad.
template <class Fn>
void ForEachUnit(Frame& frame, EntityHandle squadEntity, Fn&& fn) {
    const Squad* squad = frame.TryGetPointer<Squad>(squadEntity);
    if (squad == nullptr) return;
    const SimKit::FrameList<EntityHandle> units = frame.ResolveList(squad->Units());
    // Handles are passed on unchecked; the callbacks look up the component they need and skip a
    // unit that lacks it.
    for (int32_t i = 0; i < units.Count(); ++i) fn(units.Get(i));
}

// Every attack entry of every unit, with its settings (entries whose settings are missing are skipped).
template <class Fn>
void ForEachUnitAttack(Frame& frame, EntityHandle squadEntity, Fn&& fn) {
    // Reaches only the attacks present at the time of the call. An attack added to a unit later
    // does not get the change, so the order in which the perks are applied matters for handlers
    // built on this.
    ForEachUnit(frame, squadEntity, [&](EntityHandle unit) {
        UnitAttack* attack = frame.TryGetPointer<UnitAttack>(unit);
        if (attack == nullptr) return;
        SimKit::FrameList<Attack> attacks = frame.ResolveList(attack->Attacks());
        for (int32_t i = 0; i < attacks.Count(); ++i) {
            // A pointer into the frame list, not a copy: what fn writes to the entry stays in the
            // unit's attack. fn must not add to this list, since growth could move the entry it
            // holds.
            Attack* entry = attacks.GetPointer(i);
            const AttackSettings* settings = frame.FindAsset<AttackSettings>(entry->AttackSettings.Id);
            if (settings != nullptr) fn(*entry, *settings);
        }
    });
}

// Moves values from a container's std::vector into a list owned by the frame, whose pointer a
// component can store. An empty vector still gives a real, empty list.
template <class T>
SimKit::FrameListPtr<T> CopyToFrame(Frame& frame, const std::vector<T>& values) {
    SimKit::FrameList<T> list = frame.AllocateList<T>(std::max<int32_t>(NewListCapacity, static_cast<int32_t>(values.size())));
    for (const T& v : values) list.Add(v);
    return list.Ptr();
}

}  // namespace

// Gives the units an extra attack instead of a perk component; the shell count and the limited
// flag live in the attack entry itself.
void LimitedShellsPerkSystem::ApplyLimitedShellsPerk(Frame& frame, EntityHandle squadEntity, LimitedShellsContainer container) {
    // A new limited attack on every unit, after its own attacks.
    const AttackSettings* settings = frame.FindAsset<AttackSettings>(container.Attack.Id);
    // Checked once before the loop, so missing settings leave every unit unchanged rather than
    // some of them.
    if (settings == nullptr) return;
    ForEachUnit(frame, squadEntity, [&](EntityHandle unit) {
        UnitAttack* attack = frame.TryGetPointer<UnitAttack>(unit);
        if (attack == nullptr) return;
        // Built anew for each unit, so each has its own entry and its own count: with Count 3,
        // every unit gets 3 shells, not 3 for the squad.
        Attack entry = settings->GetAttack(frame, container.Attack);
        entry.ShellCount = container.Count;
        entry.isLimitedShell = true;
        // Appending keeps the positions of the existing attacks. This goes through ForEachUnit and
        // not ForEachUnitAttack, because the latter would be walking the very list that grows
        // here.
        frame.ResolveList(attack->Attacks()).Add(entry);
    });
}

// Writes straight into the attack entries, so no component marks that the perk was applied.
void ArmorPiercingPerkSystem::ApplyArmorPiercingPerk(Frame& frame, EntityHandle squadEntity, ArmorPiercingPerkContainer container) {
    // The attacks of the perk's kind (ranged or not) ignore that share of armour.
    ForEachUnitAttack(frame, squadEntity, [&](Attack& entry, const AttackSettings& settings) {
        // The flag picks one kind only: true matches ranged entries, false matches the others. The
        // value is assigned, not added, so 0.3 applied over 0.2 leaves 0.3.
        if (settings.IsRanged() == container.ForRandedAttack) entry.ArmorPiercingPercent = container.IgnorePercent;
    });
}

void ShotThroughPerkSystem::ApplyShotThroughPerk(Frame& frame, EntityHandle squadEntity, ShotThroughPerkContainer container) {
    // Filled field by field because the multipliers must first be copied into a frame list.
    ShotThroughPerk perk;
    perk.IsArmorPiercing = container.IsArmorPiercing;
    perk.DamageMultipliers(CopyToFrame(frame, container.DamageMultipliers));  // one list shared by the units
    PerkHelper::AddPerkToAllUnitsOfSquad(frame, squadEntity, perk);
}

// Each unit carries its own component, so code that holds only a unit handle can find it without
// going through the squad.
void StunPerkSystem::ApplyStunPerk(Frame& frame, EntityHandle squadEntity, StunPerkContainer container) {
    AddCopiedToUnits<StunPerk>(frame, squadEntity, container);
}

void ShieldPerkSystem::ApplyShieldPerk(Frame& frame, EntityHandle squadEntity, ShieldPerkContainer container) {
    Shield shield;
    // The two names differ, HP in the container and CurrentHealth in the component, so the
    // same-name copy would not carry this value across. Each unit gets the full amount: 50 for a
    // squad of 10 means 50 on each unit, not 5.
    shield.CurrentHealth = container.HP;
    PerkHelper::AddPerkToAllUnitsOfSquad(frame, squadEntity, shield);
}

void FirstStrikePerkSystem::ApplyFirstStrikePerk(Frame& frame, EntityHandle squadEntity, FirstStrikePerkContainer container) {
    AddCopiedToUnits<FirstStrike>(frame, squadEntity, container);
}

// There is no container, so the component goes on with its default values and its presence is what
// tells these units apart.
void ImmunityToMagicPerkSystem::ApplyImmunityToMagicPerk(Frame& frame, EntityHandle squadEntity) {
    PerkHelper::AddPerkToAllUnitsOfSquad(frame, squadEntity, ImmunityToMagic{});
}

// One component on the squad entity, so the whole squad shares a single charge state and the units
// carry none of it.
void ChargePerkSystem::ApplyChargePerk(Frame& frame, EntityHandle squadEntity, ChargePerkContainer container) {
    AddCopied<ChargePerk>(frame, squadEntity, container);
}

// Set once for the squad; one component per unit would multiply the perk by the squad's size.
void AuraSpawnPerkSystem::ApplyAuraSpawnPerk(Frame& frame, EntityHandle squadEntity, AuraSpawnPerkContainer container) {
    AddCopied<AuraSpawnPerk>(frame, squadEntity, container);
}

// Goes on the units because UnitDead, the other signal of this system, is raised for a single
// unit.
void LastStrikePerkSystem::ApplyLastStrikePerk(Frame& frame, EntityHandle squadEntity, LastStrikePerkContainer container) {
    AddCopiedToUnits<LastStrike>(frame, squadEntity, container);
}

// All fields are set before the perk is handed out, since the units receive copies and later
// writes to the local perk would not reach them.
void CollisionPerkSystem::ApplyCollisionPerk(Frame& frame, EntityHandle squadEntity, CollisionPerkContainer container) {
    CollisionPerk perk;
    PerkHelper::CopySameNamed(container, perk);
    // Because the list is shared, a target recorded through one unit is seen by all the others.
    perk.TargetsPtr = frame.AllocateList<EntityHandle>(NewListCapacity).Ptr();  // one list shared by the units
    // The time to cover half a unit radius at the squad's default speed; every tick without a speed.
    const Squad* squad = frame.TryGetPointer<Squad>(squadEntity);
    // Both lookups may fail without stopping the handler; the perk is then still added, with a
    // zero delay.
    const SquadMotor* motor = frame.TryGetPointer<SquadMotor>(squadEntity);
    const FixedPoint speed = motor != nullptr ? motor->DefaultMaxSpeed : FixedPoint::Zero;
    // With a radius of 0.5 and a speed of 2 this is 0.5 / 4 = 0.125 s. The speed test also keeps
    // the division from running with a zero divisor.
    perk.CheckDelay = squad != nullptr && speed != FixedPoint::Zero ? squad->UnitRadius / (speed * 2) : FixedPoint::Zero;
    perk.CheckTimer = FixedPoint::Zero;
    PerkHelper::AddPerkToAllUnitsOfSquad(frame, squadEntity, perk);
    // Ramming troops push through the others instead of steering around them.
    if (auto* avoidance = frame.TryGetPointer<SimKit::SimAvoidance>(squadEntity)) avoidance->Mask = 0;
    // The squad entity and its units can each have an avoidance component of their own, so
    // clearing the squad's mask alone would leave the units still steering.
    ForEachUnit(frame, squadEntity, [&](EntityHandle unit) {
        if (auto* avoidance = frame.TryGetPointer<SimKit::SimAvoidance>(unit)) avoidance->Mask = 0;
    });
}

// Separate from the defence mode variant below: the two use different component types, so a unit
// can hold both, each with its own values.
void ArrowProofPerkSystem::ApplyArrowProofPerk(Frame& frame, EntityHandle squadEntity, ArrowProofPerkContainer container) {
    AddCopiedToUnits<ArrowProof>(frame, squadEntity, container);
}

void ArrowProofDefenseModePerkSystem::ApplyArrowProofDefenseModePerk(Frame& frame, EntityHandle squadEntity, ArrowProofDefenseModePerkContainer container) {
    AddCopiedToUnits<ArrowProofDefenseMode>(frame, squadEntity, container);
}

// Stored per unit, although all units of the squad start from the same container values.
void FlagSpeedPerkSystem::ApplyFlagSpeedPerk(Frame& frame, EntityHandle squadEntity, FlagSpeedPerkContainer container) {
    AddCopiedToUnits<FlagSpeed>(frame, squadEntity, container);
}

void DamageGrowthPerkSystem::ApplyDamageGrowthPerk(Frame& frame, EntityHandle squadEntity, DamageGrowthPerkContainer container) {
    DamageGrowthPerk perk;
    PerkHelper::CopySameNamed(container, perk);
    // One is the neutral factor, so the first hits are unchanged until the growth raises it. It is
    // set after the copy, so it holds whatever the container brought.
    perk.CurrentMultiplier = FixedPoint::One;
    // Fixed here in code rather than read from the container; raw 16384 out of 65536 is 0.25.
    perk.DisableDelay = FixedPoint::FromRaw(16384);  // 0.25 s
    PerkHelper::AddPerkToAllUnitsOfSquad(frame, squadEntity, perk);
}

// Must sit on the squad entity: OnSquadDead looks for the component there and reads its SquadCode
// to choose the card.
void MatryoshkaPerkSystem::ApplyMatryoshkaPerk(Frame& frame, EntityHandle squadEntity, MatryoshkaPerkContainer container) {
    AddCopied<Matryoshka>(frame, squadEntity, container);
}

void InvisibilityPerkSystem::ApplyInvisibilityPerk(Frame& frame, EntityHandle squadEntity, InvisibilityPerkContainer container) {
    InvisibilityPerk perk;
    PerkHelper::CopySameNamed(container, perk);
    // The timer starts full, so a new squad has to wait out the whole Delay. Starting from zero,
    // the first quiet check would take it below zero and hide the squad at once.
    perk.TimerInvisibility = container.Delay;
    // Added to the squad itself because the system's filter wants Troop, Squad and
    // InvisibilityPerk together on one entity.
    frame.Add(squadEntity, perk);
}

// Plain values only, so the copy on each unit is independent of the others.
void DoubleShotPerkSystem::ApplyDoubleShotPerk(Frame& frame, EntityHandle squadEntity, DoubleShotPerkContainer container) {
    AddCopiedToUnits<DoubleShotPerk>(frame, squadEntity, container);
}

void RoshamboPerkSystem::ApplyRoshamboPerk(Frame& frame, EntityHandle squadEntity, RoshamboPerkContainer container) {
    // Sized to the exact number of modifiers, since nothing is added after the loop.
    SimKit::FrameList<RoshamboModifier> list = frame.AllocateList<RoshamboModifier>(static_cast<int32_t>(container.Modifiers.size()));
    for (const RoshamboDamageModifier& m : container.Modifiers) {
        RoshamboModifier modifier;
        modifier.Value = m.Value;
        // A nested list: each modifier owns a frame list of its types. Two modifiers with three
        // types each make one outer list of capacity 2 and two inner lists of capacity 8.
        modifier.Types(CopyToFrame(frame, m.Types));
        list.Add(modifier);
    }
    Roshambo perk;
    perk.Modifiers(list.Ptr());  // one list shared by the units
    PerkHelper::AddPerkToAllUnitsOfSquad(frame, squadEntity, perk);
}

void HitSpeedPerkSystem::ApplyHitSpeedPerk(Frame& frame, EntityHandle squadEntity, HitSpeedPerkContainer container) {
    // An attack speed factor on every unit's main attack.
    ForEachUnitAttack(frame, squadEntity, [&](Attack& entry, const AttackSettings& settings) {
        // The factor is appended to the attack's multiplier list, beside those already there.
        // Applying the perk twice therefore leaves two factors, unlike the component perks, where
        // the second add changes nothing. Attacks that are not main keep their speed.
        if (settings.GetSettings().IsMain) frame.ResolveList(entry.SpeedMultipliersPtr).Add(container.Percent);
    });
}

// The acceleration belongs to the squad as a whole, so the component goes on the squad entity and
// not on its units.
void AccelerationAtStartPerkSystem::ApplyAccelerationAtStartPerk(Frame& frame, EntityHandle squadEntity, AccelerationAtStartPerkContainer container) {
    AddCopied<AccelerationAtStartPerk>(frame, squadEntity, container);
}

// Kept on the squad, so one component serves it whichever unit is involved.
void HitSpeedAfterBreakingShieldPerkSystem::ApplyHitSpeedAfterBreakingShieldPerk(Frame& frame, EntityHandle squadEntity, HitSpeedAfterBreakingShieldPerkContainer container) {
    AddCopied<HitSpeedAfterBreakingShieldPerk>(frame, squadEntity, container);
}

// A different component from FirstStrike, which goes on units; this one is found only through the
// squad handle.
void ChargeFirstStrikePerkSystem::ApplyChargeFirstStrikePerk(Frame& frame, EntityHandle squadEntity, ChargeFirstStrikePerkContainer container) {
    AddCopied<ChargeFirstStrikePerk>(frame, squadEntity, container);
}

// Unit deaths are a matter for the whole squad, and a component on the squad outlives any single
// unit that falls.
void DamageIncreaseAfterDeathUnitPerkSystem::ApplyDamageIncreaseAfterDeathUnitPerk(Frame& frame, EntityHandle squadEntity, DamageIncreaseAfterDeathUnitPerkContainer container) {
    AddCopied<DamageIncreaseAfterDeathUnitPerk>(frame, squadEntity, container);
}

// Like the other charge perks here, it is stored beside ChargePerk on the squad entity, and adding
// it does not add ChargePerk itself.
void FirstStrikeAfterChargePerkSystem::ApplyFirstStrikeAfterChargePerk(Frame& frame, EntityHandle squadEntity, FirstStrikeAfterChargePerkContainer container) {
    AddCopied<FirstStrikeAfterChargePerk>(frame, squadEntity, container);
}

void FirstHitKillAfterChargePerkSystem::ApplyFirstHitKillAfterChargePerk(Frame& frame, EntityHandle squadEntity, FirstHitKillAfterChargePerkContainer container) {
    FirstHitKillAfterChargePerk perk;
    PerkHelper::CopySameNamed(container, perk);
    // The container holds Types as a vector while the component holds TypesPtr, so the same-name
    // copy passes it over and the list has to be made here. Without this line the perk would have
    // no types of its own.
    perk.TypesPtr = CopyToFrame(frame, container.Types);
    frame.Add(squadEntity, perk);
}

// Carried by each unit, so an attacker's own handle is enough to find it.
void ShieldBreakerPerkSystem::ApplyShieldBreakerPerk(Frame& frame, EntityHandle squadEntity, ShieldBreakerPerkContainer container) {
    AddCopiedToUnits<ShieldBreakerPerk>(frame, squadEntity, container);
}

// One setting for the whole squad; looking it up on a unit handle would find nothing.
void ShootingAtDistanceDiscomfortPerkSystem::ApplyShootingAtDistanceDiscomfortPerk(Frame& frame, EntityHandle squadEntity, ShootingAtDistanceDiscomfortPerkContainer container) {
    AddCopied<ShootingAtDistanceDiscomfortPerk>(frame, squadEntity, container);
}

void SectorMeleeAttackPerkSystem::ApplySectorMeleeAttackPerk(Frame& frame, EntityHandle squadEntity, SectorMeleeAttackPerkContainer container) {
    ForEachUnitAttack(frame, squadEntity, [&](Attack& entry, const AttackSettings& settings) {
        // Only entries that are not ranged change, so a unit with both kinds keeps the sector of
        // its ranged attack. The new sector replaces the old one.
        if (!settings.IsRanged()) entry.Sector = container.Sector;
    });
}

void ReinforcedArmorPerkSystem::ApplyReinforcedArmorPerk(Frame& frame, EntityHandle squadEntity, ReinforcedArmorPerkContainer container) {
    ForEachUnit(frame, squadEntity, [&](EntityHandle unit) {
        // Changes the body's armour directly and leaves no component behind, so nothing here can
        // tell a second call from the first. The share is added, not multiplied: 0.2 with a
        // Percent of 0.1 becomes 0.3, and a repeat makes it 0.4. Units without a body are skipped.
        if (Body* body = frame.TryGetPointer<Body>(unit)) body->Armor = body->Armor + container.Percent;
    });
}

// Held by the squad, so every survivor depends on the same component and not on one of its own.
void AttackSpeedAfterDeathAllyPerkSystem::ApplyAttackSpeedAfterDeathAllyPerk(Frame& frame, EntityHandle squadEntity, AttackSpeedAfterDeathAllyPerkContainer container) {
    AddCopied<AttackSpeedAfterDeathAllyPerk>(frame, squadEntity, container);
}

// Placed on the units, as it is they who hold the attacks; the squad entity gets nothing.
void SlowdownProjectilePerkSystem::ApplySlowdownProjectilePerk(Frame& frame, EntityHandle squadEntity, SlowdownProjectilePerkContainer container) {
    AddCopiedToUnits<SlowdownProjectilePerk>(frame, squadEntity, container);
}

// Retreat concerns the squad's movement, and its SquadMotor is looked up on this same entity.
void AcceleratedRetreatPerkSystem::ApplyAcceleratedRetreatPerk(Frame& frame, EntityHandle squadEntity, AcceleratedRetreatPerkContainer container) {
    AddCopied<AcceleratedRetreatPerk>(frame, squadEntity, container);
}

// Must go on the units: ProceedInstantRechargePerk looks for the component on the unit handle and
// returns false, without a draw, if it is missing.
void InstantRechargePerkSystem::ApplyInstantRechargePerk(Frame& frame, EntityHandle squadEntity, InstantRechargePerkContainer container) {
    AddCopiedToUnits<InstantRechargePerk>(frame, squadEntity, container);
}

// A separate component from ImmunityToMagic, and unlike that one it takes values from its
// container.
void IgnoreMagicDamagePerkSystem::ApplyIgnoreMagicDamagePerk(Frame& frame, EntityHandle squadEntity, IgnoreMagicDamagePerkContainer container) {
    AddCopiedToUnits<IgnoreMagicDamagePerk>(frame, squadEntity, container);
}

void ArmorBoostWhenAuraActivePerkSystem::ApplyArmorBoostWhenAuraActivePerk(Frame& frame, EntityHandle squadEntity, ArmorBoostWhenAuraActivePerkContainer container) {
    // Only an aura the battle's aura group knows can switch the boost on.
    AssetRefEffectSettings aura;
    // The lookup fills aura on success. An unknown code returns null and the squad gets no
    // component at all, rather than one that points to no aura.
    if (AuraGroupAsset::TryGetAura(frame, container.AuraCode, aura) == nullptr) return;
    ArmorBoostWhenAuraActivePerk perk;
    // The resolved reference is stored in place of the code, so later users can compare auras
    // without searching the group again.
    perk.AuraSettings = aura;
    perk.Percent = container.Percent;
    // Starts off, so the boost is not counted as given before the aura has been seen.
    perk.IsApplied = false;
    (void)frame.Add(squadEntity, perk);
}

// Each unit has its own component, so one unit's dodge need not touch the state of its neighbours.
void DodgingArrowsPerkSystem::ApplyDodgingArrowsPerk(Frame& frame, EntityHandle squadEntity, DodgingArrowsPerkContainer container) {
    AddCopiedToUnits<DodgingArrowsPerk>(frame, squadEntity, container);
}

// One component per unit lets the attacks be counted for each unit alone; on the squad entity, all
// units would feed one count.
void IncreasedDamageEachNextAttackPerkSystem::ApplyIncreasedDamageEachNextAttackPerk(Frame& frame, EntityHandle squadEntity, IncreasedDamageEachNextAttackPerkContainer container) {
    AddCopiedToUnits<IncreasedDamageEachNextAttackPerk>(frame, squadEntity, container);
}

// The reaction covers the whole squad, so damage to any unit has to be traced to the squad entity
// to find this component.
void AccelerationAfterTakeDamagePerkSystem::ApplyAccelerationAfterTakeDamagePerk(Frame& frame, EntityHandle squadEntity, AccelerationAfterTakeDamagePerkContainer container) {
    AddCopied<AccelerationAfterTakeDamagePerk>(frame, squadEntity, container);
}

void IgnoreSlowdownPerkSystem::ApplyIgnoreSlowdownPerk(Frame& frame, EntityHandle squadEntity, IgnoreSlowdownPerkContainer container) {
    IgnoreSlowdownPerk perk;
    PerkHelper::CopySameNamed(container, perk);
    // The component starts with a real but empty list, so owners can be added later without a
    // first-use allocation. The list is not part of the container's values and so is made here.
    perk.IgnoredOwnersPtr = frame.AllocateList<EntityHandle>(NewListCapacity).Ptr();
    frame.Add(squadEntity, perk);
}

void DamageIncreaseAfterDestructionEnemyPerkSystem::ApplyDamageIncreaseAfterDestructionEnemyPerk(Frame& frame, EntityHandle squadEntity, DamageIncreaseAfterDestructionEnemyPerkContainer container) {
    DamageIncreaseAfterDestructionEnemyPerk perk;
    PerkHelper::CopySameNamed(container, perk);
    // Starts at the neutral factor of one, so damage is unchanged until something raises it. One
    // component on the squad means the whole squad shares the gain.
    perk.CurrentDamageMultiplier = FixedPoint::One;
    frame.Add(squadEntity, perk);
}

// Marks every unit and not the squad, so a collision that yields a unit handle can be checked
// directly.
void TagForCollisionPerkSystem::ApplyTagForCollisionPerk(Frame& frame, EntityHandle squadEntity, TagForCollisionPerkContainer container) {
    AddCopiedToUnits<TagForCollisionPerk>(frame, squadEntity, container);
}

// Each unit holds its own component, so one unit's first strike need not use up that of the
// others.
void StunFirstStrikePerkSystem::ApplyStunFirstStrikePerk(Frame& frame, EntityHandle squadEntity, StunFirstStrikePerkContainer container) {
    AddCopiedToUnits<StunFirstStrikePerk>(frame, squadEntity, container);
}
}  // namespace Halvrek::Systems
