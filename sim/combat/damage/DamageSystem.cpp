/*
 * Carries a hit from signal to lost health. A single hit goes straight to Apply, while an area hit
 * is first split into one signal per body in range. Apply owns its copy of the record and threads
 * one running amount through the Proceed steps, each taking the current amount and handing back
 * the next. Shield and armour also write to their components on the way, so running a step twice
 * would not be neutral. Health itself is written last, after the stun and hit signals, on a body
 * that is looked up again.
 */
#include "sim/combat/damage/DamageSystem.h"

#include <algorithm>

#include "platform/simkit/SimLog.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/combat/damage/DamageHelper.h"
#include "sim/combat/perks/AccelerationAfterTakeDamagePerkSystem.h"
#include "sim/combat/perks/DodgingArrowsPerkSystem.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/TutorialSettings.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/ArrowProof.h"
#include "sim/schema/components/ArrowProofDefenseMode.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/IgnoreMagicDamagePerk.h"
#include "sim/schema/components/ImmunityToMagic.h"
#include "sim/schema/components/Shield.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventTroopBannerNeedUpdate.h"
#include "sim/schema/frame/events/EventTroopTakeDamage.h"
#include "sim/schema/frame/signals/ISignalApplyStun.h"
#include "sim/schema/frame/signals/ISignalOnTakeDamage.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByDamage.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

namespace {

// Keeps a reduction factor between 0 and 1: a protection of 1.2 gives 0 and not a negative hit,
// and a protection of -0.5 gives 1 and not a stronger hit.
FixedPoint Clamp01(FixedPoint v) { return std::clamp(v, FixedPoint::Zero, FixedPoint::One); }

// Goes from the troop to its card asset. On false, type is left as the caller set it.
bool CardTypeOf(Frame& frame, EntityHandle troopEntity, CardType& type) {
    const Troop* troop = frame.TryGetPointer<Troop>(troopEntity);
    if (troop == nullptr) return false;
    const CardSettings* card = frame.FindAsset<CardSettings>(troop->Settings.Id);
    if (card == nullptr) return false;
    type = card->CardType;
    return true;
}

// A list that does not resolve counts as one without the type, so callers need no test of their
// own.
bool ListHas(Frame& frame, SimKit::FrameListPtr<CardType> list, CardType type) {
    const auto types = frame.ResolveList(list);
    if (!types.IsValid()) return false;
    for (const CardType t : types) {
        if (t == type) return true;
    }
    return false;
}

}  // namespace

// The perk answers true when it has dealt with the arrow, hence the negation: true here means that
// the hit goes on.
bool DamagePerkHook::BeforeHit(Frame& frame, EntityHandle target, EntityHandle /*troop*/, const Damage& damage) {
    return !DodgingArrowsPerkSystem::IsProceed(frame, target, damage);
}

void DamagePerkHook::AfterKillTypes(Frame& frame, EntityHandle troop) { AccelerationAfterTakeDamagePerkSystem::Proceed(frame, troop); }

void DamageSystem::TakeDamage(Frame& frame, EntityHandle target, Damage damage) { Apply(frame, target, damage); }

// Distance runs from the centre to the transform's position, not to the edge of the body, and a
// body exactly at the radius is hit. Health is not tested here; for a body already at zero, Apply
// clamps the loss to nothing.
void DamageSystem::TakeDamageArea(Frame& frame, SimKit::FixedVector3 position, AreaDamage area) {
    // The radius has done its work after the walk, so the plain record is what goes out. The
    // amount is the same at the centre and at the rim.
    const Damage damage = static_cast<Damage>(area);
    std::vector<EntityHandle> targets;
    for (auto& f : frame.Filter<Body, Team, SimKit::EntityTransform>()) {
        if (f.Entity == area.Owner) continue;
        if (!f.Get<Team>()->CanTakeDamage(area)) continue;
        if (SimKit::FixedVector3::Distance(position, f.Get<SimKit::EntityTransform>()->Position) > area.Radius) continue;
        targets.push_back(f.Entity);
    }
    // Raised after the walk: a hit may change the components the walk reads.
    for (const EntityHandle e : targets) frame.Signals().Raise(&ISignalTakeDamage::TakeDamage, e, damage);
}

FixedPoint DamageSystem::GetTutorialDamageMultiplier(Frame& frame, const Damage& damage) {
    // The tutorial softens only the computer's hits; the player's own land in full.
    const RuntimeConfig& config = GetRuntimeConfig(frame);
    if (!config.IsTutorial || damage.IdTeamOwner == 0) return FixedPoint::One;
    const TutorialSettings* settings = frame.FindAsset<TutorialSettings>(config.Tutorial);
    // Without the settings asset a tutorial hit keeps its full strength.
    return settings != nullptr ? settings->BotDamageMultiplier : FixedPoint::One;
}

// Unlike the other steps this one rewrites the record. The modifier is reset so that a weak hit
// still reaches the full kill value, and full piercing turns the armour term into (1 - 1) * armour
// = 0. Later factors and the shield still count: a shield of 500 lets 99,999,500 through.
void DamageSystem::ProceedFirstHitKill(Frame& frame, EntityHandle troop, Damage& damage) {
    if (!frame.Exists(troop)) return;
    const auto kills = frame.ResolveList(damage.KillTypesPtr);
    if (!kills.IsValid() || kills.Count() == 0) return;
    CardType type{};
    if (!CardTypeOf(frame, troop, type) || !ListHas(frame, damage.KillTypesPtr, type)) return;
    damage.Value = KillValue;
    damage.ValueModifier = FixedPoint::One;
    damage.IsCritical = true;
    damage.IsFirstStrike = true;
    damage.ArmorPiercingPercent = FixedPoint::One;
}

// The first modifier whose list holds the target's card type wins; matches do not add up. With
// entries of 1.5 and 2 that both name the type, a hit of 100 becomes 150. If the troop, its card
// or a match is not found, the amount passes unchanged.
FixedPoint DamageSystem::ProceedRoshambo(Frame& frame, EntityHandle target, const Damage& damage, FixedPoint current) {
    const auto modifiers = frame.ResolveList(damage.RoshamboModifiersPtr);
    if (!modifiers.IsValid() || modifiers.Count() == 0) return current;
    EntityHandle troop;
    if (!TroopHelper::TryGetTroopEntity(frame, target, troop)) return current;
    CardType type{};
    if (!CardTypeOf(frame, troop, type)) return current;
    for (const RoshamboModifier m : modifiers) {
        if (ListHas(frame, m.TypesPtr, type)) return current * m.Value;
    }
    return current;
}

FixedPoint DamageSystem::ProceedArrowProof(Frame& frame, EntityHandle target, const Damage& damage, FixedPoint current) {
    if (damage.DamageType != DamageType::Arrow) return current;
    const ArrowProof* proof = frame.TryGetPointer<ArrowProof>(target);
    const UnitAttack* attack = frame.TryGetPointer<UnitAttack>(target);
    if (proof != nullptr && attack != nullptr && !attack->IsAttack) current = current * Clamp01(FixedPoint::One - proof->Percent);
    if (const auto* defense = frame.TryGetPointer<ArrowProofDefenseMode>(target); defense != nullptr) {
        const Squad* squad = frame.TryGetPointer<Squad>(TroopHelper::GetTroopEntity(frame, target));
        if (squad != nullptr && squad->LastIdOrder == static_cast<int32_t>(OrderType::Defense))
            current = current * Clamp01(FixedPoint::One - defense->Percent);
    }
    return current;
}

// A shield of 30 hit for 100 absorbs 30 and passes 70; hit for 20 it absorbs 20, keeps 10 and
// passes 0.
FixedPoint DamageSystem::ProceedShield(Frame& frame, EntityHandle target, FixedPoint current, FixedPoint& absorbed) {
    absorbed = FixedPoint::Zero;
    Shield* shield = frame.TryGetPointer<Shield>(target);
    if (shield == nullptr) return current;
    const FixedPoint h = shield->CurrentHealth;
    // A spent shield that has not been removed yet takes nothing and gives nothing back: without this
    // test its negative health would be added to the hit.
    if (h <= FixedPoint::Zero) return current;
    absorbed = h - current >= FixedPoint::Zero ? current : h;
    // Can go below zero, to -70 in the case of 30 against 100. The test above then treats the
    // shield as spent on the next hit.
    shield->CurrentHealth = h - current;
    // One raw unit is the smallest positive amount, so this asks whether any shield is left. An
    // exact match takes the other branch, where the subtraction gives 0 as well.
    return h - current >= FixedPoint::FromRaw(1) ? FixedPoint::Zero : current - h;
}

// Armour is the fraction of the hit held back: 0.3 turns 100 into 70, and with piercing of 0.5 the
// effective armour is 0.15 and 85 gets through.
FixedPoint DamageSystem::ProceedArmor(Frame& frame, EntityHandle target, const Damage& damage, FixedPoint current) {
    Body* body = frame.TryGetPointer<Body>(target);
    if (body == nullptr) return current;
    FixedPoint a = body->Armor;
    // Destroyed armour is gone before the factor is worked out, so this very hit already lands
    // unreduced. A hit that the shield swallowed whole has no amount left and leaves the armour
    // intact.
    if (a > FixedPoint::Zero && current > FixedPoint::Zero && damage.DestroyArmor) {
        body->Armor = FixedPoint::Zero;
        a = FixedPoint::Zero;
    }
    const FixedPoint effective =
        damage.ArmorPiercingPercent <= FixedPoint::Zero ? a : (FixedPoint::One - damage.ArmorPiercingPercent) * a;
    return current * Clamp01(FixedPoint::One - effective);
}

// The returns before the amount is worked out are silent: a hit that is ignored or dodged raises
// none of the signals and events below.
void DamageSystem::Apply(Frame& frame, EntityHandle target, Damage damage) {
    if (!frame.Exists(target)) return;
    if (damage.DamageType == DamageType::Magic) {
        if (frame.Has<ImmunityToMagic>(target)) return;
        if (const auto* ignore = frame.TryGetPointer<IgnoreMagicDamagePerk>(target); ignore != nullptr) {
            // Drawn just for magic hits on a target with the perk. The draw comes from the
            // battle's shared random session, so moving it or adding another shifts the draws that
            // follow.
            const FixedPoint draw = Globals(frame).RngSession.NextFixed();
            if (ignore->Probability >= draw) return;
        }
    }
    const EntityHandle troop = TroopHelper::GetTroopEntity(frame, target);
    if (!DamagePerkHook::BeforeHit(frame, target, troop, damage)) return;
    // Must come before the steps below, since the clamp reads the body's health without a null
    // test.
    if (!frame.Has<Body>(target)) return;

    // Has to run before nominal is computed, because it replaces both Value and ValueModifier.
    ProceedFirstHitKill(frame, troop, damage);
    DamagePerkHook::AfterKillTypes(frame, troop);
    if (damage.ValueModifier <= FixedPoint::Zero) SimKit::SimLog::Warning("Battle", "Damage value modifier <= 0!");
    // This is what the card is credited with, before counters, shield and armour: 100 with a
    // modifier of 1.5 reports 150 even if the target loses 40.
    const FixedPoint nominal = damage.Value * damage.ValueModifier;
    FixedPoint current = nominal * GetTutorialDamageMultiplier(frame, damage);
    current = ProceedRoshambo(frame, target, damage, current);
    current = ProceedArrowProof(frame, target, damage, current);
    FixedPoint absorbed;
    // The shield comes before armour, so it wears down by the unarmoured amount and armour reduces
    // just what spills over.
    current = ProceedShield(frame, target, current, absorbed);
    current = ProceedArmor(frame, target, damage, current);

    Body* body = frame.TryGetPointer<Body>(target);
    // A hit of 100 on a body with 40 health takes 40. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp requires.
    const FixedPoint taken = std::clamp(current, FixedPoint::Zero, std::max(body->CurrentHealth, FixedPoint::Zero));
    const int32_t entityId = target.Index;
    // Raised before the zero test, so a hit that the shield absorbs in full still stuns.
    if (damage.StunDuration > FixedPoint::Zero) frame.Signals().Raise(&ISignalApplyStun::ApplyStun, target, damage.StunDuration);
    // The absorbed part is its own event; a hit that breaks the shield can therefore raise two,
    // one for the shield and one for the health.
    if (absorbed > FixedPoint::Zero) {
        frame.Events().Raise<EventTroopTakeDamage>(
            troop, DamageHelper::GetDamageView(absorbed, true, damage.IsCritical, damage.IsFirstStrike, damage.IsOverTime, entityId));
    }
    frame.Signals().Raise(&ISignalOnTakeDamage::OnTakeDamage, troop, damage.Owner);
    // Nothing reached the health, so the last damager and impulse stay those of an earlier hit,
    // yet the card still gets its credit.
    if (taken == FixedPoint::Zero) {
        frame.Signals().Raise(&ISignalReportCardEfficiencyByDamage::ReportCardEfficiencyByDamage, damage.IdTeamOwner,
                              damage.SourceCard, nominal);
        return;
    }
    body = frame.TryGetPointer<Body>(target);  // the signals above may have moved storage
    if (body == nullptr) return;
    body->CurrentHealth -= taken;
    // The death step reads these two fields later, for its death event and for the perk of the
    // killer.
    body->LastDamageImpulseType = damage.ImpulseType;
    body->LastDamager = damage.Owner;
    // Comes after the subtraction so that the squad sees the new health.
    if (Squad* squad = frame.TryGetPointer<Squad>(troop); squad != nullptr) squad->UpdateCurrentHealth(frame, troop);
    frame.Signals().Raise(&ISignalReportCardEfficiencyByDamage::ReportCardEfficiencyByDamage, damage.IdTeamOwner,
                          damage.SourceCard, nominal);
    frame.Events().Raise<EventTroopBannerNeedUpdate>(troop);
    frame.Events().Raise<EventTroopTakeDamage>(
        troop, DamageHelper::GetDamageView(taken, false, damage.IsCritical, damage.IsFirstStrike, damage.IsOverTime, entityId));
}

}  // namespace Halvrek::Systems
