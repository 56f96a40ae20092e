// The charge and strike perks over time: the charges, the stun state of bodies and the last strike.
#include <vector>

#include "platform/botai/AgentBlackboard.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/combat/damage/DamageHelper.h"
#include "sim/combat/perks/ChargeFirstStrikePerkSystem.h"
#include "sim/combat/perks/ChargePerkSystem.h"
#include "sim/combat/perks/FirstHitKillAfterChargePerkSystem.h"
#include "sim/combat/perks/FirstStrikeAfterChargePerkSystem.h"
#include "sim/combat/perks/IgnoreSlowdownPerkSystem.h"
#include "sim/combat/perks/LastStrikePerkSystem.h"
#include "sim/combat/perks/PerkHelper.h"
#include "sim/combat/perks/PerkTroops.h"
#include "sim/combat/perks/StunPerkSystem.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/squads/SquadBlackboardSetterSystem.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/ChargeFirstStrikePerkDamageMultiplier.h"
#include "sim/schema/components/FirstHitKillUnit.h"
#include "sim/schema/components/FirstStrikeAfterChargeMultiplier.h"
#include "sim/schema/components/IgnoreSlowdownPerk.h"
#include "sim/schema/components/LastStrike.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventBodyMeleeHit.h"
#include "sim/schema/frame/signals/ISignalBodySetStunned.h"
#include "sim/schema/frame/signals/ISignalTakeDamage.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::EntityTransform;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

namespace {

// Reads the order kept on the squad's blackboard, so both charge perks stop as soon as that order
// is anything but an attack.
bool HasAttackOrder(Frame& frame, EntityHandle squad) {
    return SquadBlackboardSetterSystem::GetOrderType(frame, squad) == OrderType::Attack;
}

}  // namespace

// Measures between the two troop positions, not between single units. It returns false when the
// squad or its last ordered target lacks the needed components, and then leaves distance
// untouched, so callers must test the result before they read it.
bool ChargePerkSystem::TryGetTargetDistance(Frame& frame, EntityHandle squadEntity, FixedPoint& distance) {
    const Squad* squad = frame.TryGetPointer<Squad>(squadEntity);
    const Troop* own = frame.TryGetPointer<Troop>(squadEntity);
    if (squad == nullptr || own == nullptr) return false;
    const Troop* target = frame.TryGetPointer<Troop>(squad->LastOrderTargetAttack);
    if (target == nullptr) return false;
    distance = FixedVector3::Distance(own->Position, target->Position);
    return true;
}

// One attacking unit is enough to count the whole squad as engaged. A squad entity without a Squad
// component counts as not engaged.
bool ChargePerkSystem::IsEngaged(Frame& frame, EntityHandle squadEntity) {
    const Squad* squad = frame.TryGetPointer<Squad>(squadEntity);
    if (squad == nullptr) return false;
    for (const EntityHandle unit : PerkTroops::UnitsOf(frame, squadEntity)) {
        const UnitAttack* attack = frame.TryGetPointer<UnitAttack>(unit);
        if (attack != nullptr && attack->IsAttack) return true;
    }
    return false;
}

// Works as a two-state switch: each tick it decides whether the charge may run, then acts only
// when that differs from IsApplied. So the move factor is added once at the start and taken off
// once at the end, however many ticks the charge lasts.
void ChargePerkSystem::Update(Frame& frame, ChargePerkFilter& filter) {
    const EntityHandle squad = filter.Entity;
    bool may = false;
    bool byOrder = false;
    FixedPoint distance;
    // A copy rather than a pointer: the tests below see the state from the start of the tick, and
    // WorksOnce and the multiplier stay readable whatever the squad calls change.
    const ChargePerk perk = *filter.Get<ChargePerk>();
    if (!HasAttackOrder(frame, squad)) {
        // Remembers that the order, not distance or contact, ended the charge.
        byOrder = true;
    } else if (!TryGetTargetDistance(frame, squad, distance) || distance > perk.SpeedUpDistance) {
        may = false;
    } else {
        // With a SpeedUpDistance of 20, a target at exactly 20 still allows the charge and one
        // just beyond it does not. Within that range the first unit to attack ends it.
        may = !IsEngaged(frame, squad);
    }
    if (may) {
        if (perk.IsApplied) return;
        PerkTroops::AddMoveFactor(frame, squad, perk.MoveSpeedMultiplier);
        ChargePerk* c = frame.TryGetPointer<ChargePerk>(squad);
        c->IsApplied = true;
        c->IsStopByOtherOrder = false;
        return;
    }
    if (!perk.IsApplied) return;
    // Must take off the same multiplier that was added at the start, or the units would keep a
    // changed speed after the charge.
    PerkTroops::RemoveMoveFactor(frame, squad, perk.MoveSpeedMultiplier);
    ChargePerk* c = frame.TryGetPointer<ChargePerk>(squad);
    c->IsApplied = false;
    // AfterChargeUpdate reads this flag: a charge broken off by another order earns no
    // after-charge bonus.
    c->IsStopByOtherOrder = byOrder;
    if (perk.WorksOnce) frame.Remove<ChargePerk>(squad);
}

// Runs once per perk: it waits for an attack order with the target in range, speeds the squad up,
// and removes itself when the order changes or a unit engages. Unlike ChargePerkSystem it does not
// measure the distance again once started, so a target that moves away does not end the run.
void ChargeFirstStrikePerkSystem::Update(Frame& frame, ChargeFirstStrikePerkFilter& filter) {
    const EntityHandle squad = filter.Entity;
    const ChargeFirstStrikePerk perk = *filter.Get<ChargeFirstStrikePerk>();
    if (perk.IsApplied) {
        if (!HasAttackOrder(frame, squad) || ChargePerkSystem::IsEngaged(frame, squad)) {
            PerkTroops::RemoveMoveFactor(frame, squad, perk.MoveSpeedMultiplier);
            // Only the speed-up and the squad's perk end here. The damage bonus given to the units
            // at the start is left on them.
            frame.Remove<ChargeFirstStrikePerk>(squad);
        }
        return;
    }
    FixedPoint distance;
    if (filter.Get<Squad>()->LastIdOrder != static_cast<int32_t>(OrderType::Attack)) return;
    if (!ChargePerkSystem::TryGetTargetDistance(frame, squad, distance) || distance > perk.SpeedUpDistance) return;
    PerkTroops::AddMoveFactor(frame, squad, perk.MoveSpeedMultiplier);
    frame.TryGetPointer<ChargeFirstStrikePerk>(squad)->IsApplied = true;
    ChargeFirstStrikePerkDamageMultiplier bonus;
    bonus.Value = perk.DamageMultiplier;
    // The damage bonus is handed out at the start of the run, not on contact, so the units already
    // carry it when the first blow falls.
    PerkHelper::AddPerkToAllUnitsOfSquad(frame, squad, bonus);
}

namespace {

// The shared steps of the two after-charge perks: qualify while the charge runs, pay out when it ends.
template <class Perk, class PayOut>
void AfterChargeUpdate(Frame& frame, EntityHandle squad, FixedPoint Perk::*distanceField, PayOut&& payOut) {
    // IsCharged marks a charge that has qualified, IsApplied a bonus that has been paid. The perk
    // qualifies on a tick when the charge runs and the target is at least the given distance away.
    // With a minimum of 8, a charge begun at 15 qualifies at once, while one begun at 5 does not
    // unless the gap grows to 8 before it ends.
    const ChargePerk charge = frame.Get<ChargePerk>(squad);
    Perk* perk = frame.TryGetPointer<Perk>(squad);
    const Squad s = frame.Get<Squad>(squad);
    FixedPoint distance;
    if (charge.IsApplied && !perk->IsCharged && ChargePerkSystem::TryGetTargetDistance(frame, squad, distance) &&
        distance >= perk->*distanceField) {
        // The target is fixed at the moment of qualifying; the payout and OnSetSquadOrder both
        // compare against it.
        perk->TargetAttack = s.LastOrderTargetAttack;
        perk->IsCharged = true;
        perk->IsApplied = false;
        return;
    }
    if (!charge.IsApplied && perk->IsCharged) {
        // Nothing is paid if another order stopped the charge, the target no longer exists, or the
        // squad has since been sent at a different target.
        const bool pays = !charge.IsStopByOtherOrder && frame.Exists(perk->TargetAttack) && perk->TargetAttack == s.LastOrderTargetAttack;
        if (pays) {
            payOut(*perk);
            // The payout adds components to the units, so the perk is looked up again before it is
            // written.
            perk = frame.TryGetPointer<Perk>(squad);
            perk->IsApplied = true;
        }
        // Cleared whether or not the bonus was paid, so the next charge has to cover the distance
        // anew.
        perk->IsCharged = false;
    }
}

}  // namespace

void FirstStrikeAfterChargePerkSystem::Update(Frame& frame, FirstStrikeAfterChargePerkFilter& filter) {
    const EntityHandle squad = filter.Entity;
    AfterChargeUpdate<FirstStrikeAfterChargePerk>(frame, squad, &FirstStrikeAfterChargePerk::DamageUpDistance,
                                                  [&](const FirstStrikeAfterChargePerk& perk) {
                                                      FirstStrikeAfterChargeMultiplier bonus;
                                                      bonus.Value = perk.DamageMultiplier;
                                                      PerkHelper::AddPerkToAllUnitsOfSquad(frame, squad, bonus);
                                                  });
}

// Takes back a paid bonus when the squad is ordered at a different target. Repeating the order on
// the same target keeps it, and the order type plays no part. Before the payout this does nothing,
// because AfterChargeUpdate makes its own target check when the charge ends.
void FirstStrikeAfterChargePerkSystem::OnSetSquadOrder(Frame& frame, EntityHandle entityRef, OrderType /*orderType*/, EntityHandle target) {
    FirstStrikeAfterChargePerk* perk = frame.TryGetPointer<FirstStrikeAfterChargePerk>(entityRef);
    if (perk == nullptr || !perk->IsApplied || target == perk->TargetAttack) return;
    PerkHelper::RemovePerkFromAllUnitsOfSquad<FirstStrikeAfterChargeMultiplier>(frame, entityRef);
    perk = frame.TryGetPointer<FirstStrikeAfterChargePerk>(entityRef);
    perk->IsCharged = false;
    perk->IsApplied = false;
}

void FirstHitKillAfterChargePerkSystem::Update(Frame& frame, FirstHitKillAfterChargePerkFilter& filter) {
    const EntityHandle squad = filter.Entity;
    AfterChargeUpdate<FirstHitKillAfterChargePerk>(frame, squad, &FirstHitKillAfterChargePerk::MinDistance,
                                                   [&](const FirstHitKillAfterChargePerk& perk) {
                                                       FirstHitKillUnit bonus;
                                                       // The bonus gets a copy of the type list, so it does
                                                       // not point into the list the squad's perk holds.
                                                       bonus.TypesPtr = frame.CopyList<CardType>(perk.TypesPtr.Ref).Ptr();
                                                       bonus.Probability = perk.Probability;
                                                       PerkHelper::AddPerkToAllUnitsOfSquad(frame, squad, bonus);
                                                   });
}

// Same rule as for the first strike bonus: it belongs to the target that was charged and is lost
// with an order at another one.
void FirstHitKillAfterChargePerkSystem::OnSetSquadOrder(Frame& frame, EntityHandle entityRef, OrderType /*orderType*/, EntityHandle target) {
    FirstHitKillAfterChargePerk* perk = frame.TryGetPointer<FirstHitKillAfterChargePerk>(entityRef);
    if (perk == nullptr || !perk->IsApplied || target == perk->TargetAttack) return;
    PerkHelper::RemovePerkFromAllUnitsOfSquad<FirstHitKillUnit>(frame, entityRef);
    perk = frame.TryGetPointer<FirstHitKillAfterChargePerk>(entityRef);
    perk->IsCharged = false;
    perk->IsApplied = false;
}

void StunPerkSystem::ApplyStun(Frame& frame, EntityHandle target, FixedPoint duration) {
    if (!frame.Exists(target)) return;
    // A troop that shrugs off slowdowns may shrug off the stun too: one draw, only when it has the perk.
    if (IgnoreSlowdownPerkSystem::IsIgnoreStun(frame, TroopHelper::GetTroopEntity(frame, target))) return;
    // Stuns do not add up; the longer one holds. With 1.2 s left, a new stun of 1 s changes
    // nothing and one of 1.5 s sets the time to 1.5 s. No signal is raised here, since the body is
    // already stunned.
    if (StunEffect* effect = frame.TryGetPointer<StunEffect>(target)) {
        if (duration > effect->Duration) effect->Duration = duration;
        return;
    }
    frame.Signals().Raise(&ISignalBodySetStunned::BodySetStunned, target, SimKit::FrameBool{true});
    StunEffect effect;
    effect.Duration = duration;
    (void)frame.Add(target, effect);
}

// A stun ends when its time reaches zero or its body dies, whichever comes first. A stun of 0.5 s
// at a tick of 0.25 s lasts through the first countdown and ends on the second.
void StunPerkSystem::Update(Frame& frame, StunEffectFilter& filter) {
    StunEffect* effect = filter.Get<StunEffect>();
    effect->Duration -= frame.DeltaTime();
    if (effect->Duration > FixedPoint::Zero && filter.Get<Body>()->IsAlive()) return;
    const EntityHandle e = filter.Entity;
    // Pairs with the signal raised in ApplyStun, so listeners get one start and one end per stun,
    // however often it was extended.
    frame.Signals().Raise(&ISignalBodySetStunned::BodySetStunned, e, SimKit::FrameBool{false});
    frame.Remove<StunEffect>(e);
}

// Lets a dying unit strike its current target once more. The target comes from the unit's
// blackboard, and the blow is dropped without effect if that target has no transform, the unit has
// no attacks, or the settings are not found.
void LastStrikePerkSystem::UnitDead(Frame& frame, EntityHandle unit, EntityHandle /*squadOwner*/) {
    if (!frame.Has<LastStrike>(unit) || !frame.Has<Unit>(unit) || !frame.Has<UnitAttack>(unit)) return;
    const BotAI::AgentBlackboard* board = frame.TryGetPointer<BotAI::AgentBlackboard>(unit);
    const EntityTransform* from = frame.TryGetPointer<EntityTransform>(unit);
    if (board == nullptr || from == nullptr) return;
    const EntityHandle target = board->GetEntity(frame, "TargetAttack");
    const EntityTransform* to = frame.TryGetPointer<EntityTransform>(target);
    if (to == nullptr) return;
    const SimKit::FrameList<Attack> attacks = frame.ResolveList(frame.Get<UnitAttack>(unit).AttacksPtr);
    if (!attacks.IsValid() || attacks.Count() == 0) return;
    // Only the first attack in the unit's list is used for the last strike.
    const Attack attack = attacks.Get(0);
    const AttackSettings* settings = frame.FindAsset<AttackSettings>(attack.AttackSettings.Id);
    // The target must still be within reach; a distance equal to MaxDistance counts.
    if (settings == nullptr || FixedVector3::Distance(from->Position, to->Position) > settings->GetSettings().MaxDistance) return;
    const Damage damage = DamageHelper::GetUnitDamage(frame, unit, *settings, attack, DamageType::Melee, true);
    frame.Signals().Raise(&ISignalTakeDamage::TakeDamage, target, damage);
    frame.Events().Raise<EventBodyMeleeHit>(unit, target);
    // The record's lists are released last, because the signal above still hands them to its
    // listeners.
    DamageHelper::FreeDamageLists(frame, damage);
}

}  // namespace Halvrek::Systems
