/*
 * Turns the perk components found on a unit into the numbers of one hit: a damage factor, a stun
 * time, critical and first-strike flags, counter modifiers, outright-kill types and an armour
 * share. GetUnitPerkModifiers gathers most of these, and several components are removed from the
 * frame as they are read, so evaluating the same hit twice can give a weaker second result. The
 * critical draw and the kill draw both advance the one random source in the frame's globals, so
 * adding, dropping or reordering calls changes every later draw.
 */
#include "sim/combat/perks/PerkHelper.h"

#include <algorithm>

#include "sim/combat/perks/ShotThroughPerkSystem.h"
#include "sim/combat/perks/TagForCollisionPerkSystem.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/schema/components/Roshambo.h"
#include "sim/schema/components/ChargeFirstStrikePerkDamageMultiplier.h"
#include "sim/schema/components/FirstHitKillUnit.h"
#include "sim/schema/components/FirstStrike.h"
#include "sim/schema/components/FirstStrikeAfterChargeMultiplier.h"
#include "sim/schema/components/IncreasedDamageEachNextAttackPerk.h"
#include "sim/schema/components/LastStrike.h"
#include "sim/schema/components/StunFirstStrikePerk.h"
#include "sim/schema/components/StunPerk.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

// A once-only factor: read and spent; 1.0 when the unit has none.
template <class T, class Get>
FixedPoint Spend(Frame& frame, EntityHandle unit, Get get) {
    const T* c = frame.TryGetPointer<T>(unit);
    if (c == nullptr) return FixedPoint::One;
    // The factor is copied out before the removal, because c points at the component that is about
    // to go.
    const FixedPoint value = get(*c);
    frame.Remove<T>(unit);
    return value;
}

// The every-n-th attack factor of the current attack: only hits of the perk's kind count, and only
// main damage advances the count.
FixedPoint EveryNthAttackFactor(Frame& frame, EntityHandle unit, bool isMainDamage) {
    const UnitAttack* attack = frame.TryGetPointer<UnitAttack>(unit);
    IncreasedDamageEachNextAttackPerk* perk = frame.TryGetPointer<IncreasedDamageEachNextAttackPerk>(unit);
    if (attack == nullptr || perk == nullptr) return FixedPoint::One;
    const SimKit::FrameList<Attack> attacks = frame.ResolveList(attack->Attacks());
    // AttackId indexes the unit's attack list; a negative or too large id means no current attack,
    // and the count stays as it is.
    if (attack->AttackId < 0 || attack->AttackId >= attacks.Count()) return FixedPoint::One;
    const AttackSettings* settings = frame.FindAsset<AttackSettings>(attacks.Get(attack->AttackId).AttackSettings.Id);
    if (settings == nullptr || static_cast<bool>(perk->IsRanged) != settings->IsRanged()) return FixedPoint::One;
    // With AttackNumber 3, the first two main hits bring the count to 1 and 2 and give 1.0; the
    // third reaches 3, resets it to 0 and gives the multiplier.
    if (isMainDamage) ++perk->CurrentAttackNumber;
    if (perk->CurrentAttackNumber < perk->AttackNumber) return FixedPoint::One;
    perk->CurrentAttackNumber = 0;
    return perk->DamageMultiplier;
}

}  // namespace

FixedPoint PerkHelper::GetAttackCriticalHitDamageModifier(Frame& frame, EntityHandle unitEntity) {
    const UnitAttack* attack = frame.TryGetPointer<UnitAttack>(unitEntity);
    if (attack == nullptr || attack->CriticalHitChance <= FixedPoint::Zero) return FixedPoint::One;
    const FixedPoint r = Globals(frame).RngSession.Next(FixedPoint::Zero, FixedPoint::One);
    // The comparison is strict: with a chance of 0.25, a draw of 0.1 doubles the damage and a draw
    // of 0.25 does not.
    return r < attack->CriticalHitChance ? FixedPoint::FromInt(2) : FixedPoint::One;
}

PerkModifiers PerkHelper::GetUnitPerkModifiers(Frame& frame, EntityHandle unitEntity, bool isMainDamage, bool isLastStrike) {
    const UnitAttack* attack = frame.TryGetPointer<UnitAttack>(unitEntity);
    const FixedPoint m = attack != nullptr ? attack->GetDamageMultiplier(frame) : FixedPoint::One;
    const FixedPoint crit = GetAttackCriticalHitDamageModifier(frame, unitEntity);
    const FixedPoint fs = Spend<FirstStrike>(frame, unitEntity, [](const FirstStrike& c) { return c.DamageMultiplier; });
    FixedPoint ls = FixedPoint::One;
    // Unlike the first-strike components, LastStrike stays on the unit; the caller decides through
    // isLastStrike which hit may use it.
    if (isLastStrike) {
        if (const LastStrike* c = frame.TryGetPointer<LastStrike>(unitEntity)) ls = c->DamageMultiplier;
    }
    const FixedPoint cfs = Spend<ChargeFirstStrikePerkDamageMultiplier>(
        frame, unitEntity, [](const ChargeFirstStrikePerkDamageMultiplier& c) { return c.Value; });
    const FixedPoint fsac = Spend<FirstStrikeAfterChargeMultiplier>(
        frame, unitEntity, [](const FirstStrikeAfterChargeMultiplier& c) { return c.Value; });
    const FixedPoint ne = EveryNthAttackFactor(frame, unitEntity, isMainDamage);
    FixedPoint sfs = FixedPoint::One;
    FixedPoint sfsStun = FixedPoint::Zero;
    // Spend returns one value only, so this component, which carries both a factor and a stun
    // time, is read and removed by hand.
    if (const StunFirstStrikePerk* c = frame.TryGetPointer<StunFirstStrikePerk>(unitEntity)) {
        sfs = c->DamageMultiplier;
        sfsStun = c->StunDuration;
        frame.Remove<StunFirstStrikePerk>(unitEntity);
    }
    const FixedPoint one = FixedPoint::One;
    PerkModifiers out;
    // A spent component whose factor is 1.0 or less still enters the product but does not flag the
    // hit.
    out.IsFirstStrike = fs > one || cfs > one || fsac > one || sfs > one;
    // isLastStrike alone marks the hit critical, even when the unit has no LastStrike component;
    // the unit's standing multiplier m never does.
    out.IsCritical = crit > one || fs > one || cfs > one || fsac > one || ne > one || sfs > one || isLastStrike;
    // Absent perks contribute 1.0, so they drop out: m 1.5, a critical 2 and a first strike of 1.5
    // give 4.5.
    out.DamageValueModifier = m * crit * fs * ls * cfs * fsac * ne * sfs;
    FixedPoint stun = FixedPoint::Zero;
    if (const StunPerk* c = frame.TryGetPointer<StunPerk>(unitEntity)) {
        stun = c->Duration;
        frame.Remove<StunPerk>(unitEntity);
    }
    // The two stun times add up rather than compete: 1 second and 0.5 seconds give 1.5.
    out.StunDuration = stun + sfsStun;
    return out;
}

SimKit::FrameListPtr<RoshamboModifier> PerkHelper::GetRoshamboModifiers(Frame& frame, EntityHandle unitEntity,
                                                                      const AttackSettings& attackSettings) {
    const Roshambo* roshambo = frame.TryGetPointer<Roshambo>(unitEntity);
    // This hands out the component's own list, not a copy, so writing through the result would
    // change the unit's later main attacks too.
    if (attackSettings.GetSettings().IsMain && roshambo != nullptr) return roshambo->ModifiersPtr;
    return frame.AllocateList<RoshamboModifier>(8).Ptr();
}

SimKit::FrameListPtr<CardType> PerkHelper::GetUnitKillTypes(Frame& frame, EntityHandle unitEntity) {
    const FirstHitKillUnit* kill = frame.TryGetPointer<FirstHitKillUnit>(unitEntity);
    if (kill == nullptr) return frame.AllocateList<CardType>(8).Ptr();
    // The fields are copied first, since the list allocation and the removal below both change the
    // frame.
    const FirstHitKillUnit values = *kill;
    const FixedPoint r = Globals(frame).RngSession.NextFixed();
    SimKit::FrameListPtr<CardType> out =
        values.Probability < r ? frame.AllocateList<CardType>(8).Ptr() : frame.CopyList<CardType>(values.TypesPtr.Ref).Ptr();
    // The component is spent even when the draw fails. The type list has been copied by now, so
    // the result does not hang on the removed component.
    frame.Remove<FirstHitKillUnit>(unitEntity);
    return out;
}

FixedPoint PerkHelper::GetArmorPiercingPercent(Frame& frame, EntityHandle unitEntity, const Attack& attack) {
    // The shot-through perk overrides the attack's own share with 1.0; otherwise the clamp bounds
    // the attack's value, so 1.3 becomes 1.0 and -0.2 becomes 0.
    const FixedPoint percent = ShotThroughPerkSystem::IsArmorPiercing(frame, unitEntity) ? FixedPoint::One : attack.ArmorPiercingPercent;
    return std::clamp(percent, FixedPoint::Zero, FixedPoint::One);
}

FixedPoint PerkHelper::GetCollisionValueModifier(Frame& frame, EntityHandle targetEntity) {
    return TagForCollisionPerkSystem::ProceedDamageMultiplier(frame, targetEntity);
}

}  // namespace Halvrek::Systems
