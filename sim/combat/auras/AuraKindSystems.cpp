// The seven aura kinds: placing each kind's component and its effect every tick.
#include <algorithm>
#include <vector>

#include "sim/combat/auras/CriticalHitAuraSystem.h"
#include "sim/combat/auras/HawkEyeAuraSystem.h"
#include "sim/combat/auras/HealAuraSystem.h"
#include "sim/combat/auras/HidingAuraSystem.h"
#include "sim/combat/auras/MoveAndAttackSpeedChangeAuraSystem.h"
#include "sim/combat/auras/PoisonAuraSystem.h"
#include "sim/combat/auras/SlowAndDoTAuraSystem.h"
#include "sim/combat/damage/DamageHelper.h"
#include "sim/combat/damage/FindTargetHelper.h"
#include "sim/combat/damage/MultipliersHelper.h"
#include "sim/rules/battle/Time.h"
#include "sim/rules/settings/GradeHelper.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/InvisibilityPerk.h"
#include "sim/schema/components/ReleaseLists.h"
#include "sim/schema/components/Trap.h"
#include "sim/schema/components/TroopHiding.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/signals/ISignalBodyHeal.h"
#include "sim/schema/frame/signals/ISignalTakeDamage.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;
using Handles = std::vector<EntityHandle>;

namespace {

// Starting size of the affected lists, used both when TryApply places an aura and when Store has
// to make a missing list.
constexpr int32_t AffectedCapacity = 8;

SimKit::FrameListPtr<EntityHandle> NewList(Frame& frame) { return frame.AllocateList<EntityHandle>(AffectedCapacity).Ptr(); }

// The aura's affected entities as they stand.
Handles Affected(Frame& frame, SimKit::FrameListPtr<EntityHandle> ptr) {
    // The handles are copied out of frame memory, so the caller's copy still shows the previous
    // tick's entities after Store has cleared and refilled the list.
    SimKit::FrameList<EntityHandle> list = frame.ResolveList(ptr);
    return Handles(list.begin(), list.end());
}

// Replaces the contents of the stored list (a fresh list when it has none).
void Store(Frame& frame, SimKit::FrameListPtr<EntityHandle>& ptr, const Handles& items) {
    SimKit::FrameList<EntityHandle> list = frame.ResolveList(ptr);
    if (!list.IsValid()) {
        list = frame.AllocateList<EntityHandle>(AffectedCapacity);
        // ptr refers to the field inside the aura component, so this assignment hands the new list
        // to the component. Without it the next tick would meet the same invalid pointer and the
        // entities stored now could not be found for reverting.
        ptr = list.Ptr();
    }
    // Emptied first, so the list ends up holding exactly items and no entity that has since left
    // the aura.
    list.Clear();
    for (const EntityHandle e : items) list.Add(e);
}

bool Contains(const Handles& items, EntityHandle e) { return std::find(items.begin(), items.end(), e) != items.end(); }

// A unit's display hint moves from one value to another only when it holds the first.
void SwapHint(Frame& frame, EntityHandle unit, AuraEffectType from, AuraEffectType to) {
    // Critical hit, hawk eye and heal auras share this one field, and the comparison makes it a
    // claim: the first kind to find it Empty keeps it. With Heal showing, a critical hit aura's
    // Empty to CriticalHit does nothing, and its later CriticalHit to Empty does nothing either,
    // so Heal stays until the heal aura clears it.
    if (Unit* u = frame.TryGetPointer<Unit>(unit); u != nullptr && u->AuraEffectType == from) u->AuraEffectType = to;
}

void SwapTroopHints(Frame& frame, EntityHandle troop, AuraEffectType from, AuraEffectType to) {
    for (const EntityHandle e : TroopHelper::GetTroopEntities(frame, troop)) SwapHint(frame, e, from, to);
}

template <class TSettings>
const typename TSettings::Grade* GradeOf(const TSettings& settings, std::string_view code, int32_t idGrade) {
    // Null when the settings have no grade for this key. Each TryApply tests this before it
    // allocates a list or sets its component, so a failed lookup leaves the entity as it was.
    return settings.TryGetGrade(code, idGrade);
}

// The aura's holder and position, read fresh (signals raised in between may move component storage).
struct Carrier {
    AuraHolder holder;
    SimKit::FixedVector3 position;
};
// Returns copies, not pointers, so the result stays usable while signals are being raised. It is a
// snapshot, though: code that runs after damage has been dealt calls this again.
Carrier CarrierOf(Frame& frame, EntityHandle entity) {
    Carrier c;
    (void)frame.TryGet(entity, c.holder);
    SimKit::EntityTransform transform;
    (void)frame.TryGet(entity, transform);
    c.position = transform.Position;
    return c;
}

void SetPotential(Frame& frame, EntityHandle entity, bool value) {
    // The holder may have gone by the time this runs, because damage and heal signals are raised
    // earlier in some updates; the flag is then dropped.
    if (AuraHolder* holder = frame.TryGetPointer<AuraHolder>(entity); holder != nullptr) holder->HasPotentialTargets = value;
}

// Damages every body reached with one shared aura damage record; the bodies reached.
Handles DamageBodies(Frame& frame, EntityHandle entity, AssetRefCardSettings settings, FixedPoint value) {
    const Carrier c = CarrierOf(frame, entity);
    const Handles bodies = FindTargetHelper::GetAuraTargetBodies(frame, entity, c.position, c.holder);
    // With nobody in reach no damage record is built, so there are no lists to release either.
    if (bodies.empty()) return bodies;
    // Built once and passed to each body, so all of them take the same damage from this pulse.
    const Damage damage = DamageHelper::GetAuraDamage(frame, entity, settings, value);
    for (const EntityHandle body : bodies) frame.Signals().Raise(&ISignalTakeDamage::TakeDamage, body, damage);
    // Must follow the last Raise, since the receivers of the signal are handed this same record
    // and its lists.
    ReleaseDamageLists(frame, damage);
    return bodies;
}

// Adds the move (and attack-speed) factors to troops entering, takes them from troops leaving.
void MoveSpeedChange(Frame& frame, EntityHandle aura, const Handles& before, const Handles& current, FixedPoint move,
                     const FixedPoint* attack) {
    // Only changes of membership touch the multipliers. With before {A, B} and current {B, C}, C
    // gains the factors, A loses them and B is skipped; applying them to B at every check would
    // compound them. This relies on before being exactly the list stored by the previous check.
    for (const EntityHandle troop : current) {
        if (Contains(before, troop)) continue;
        MultipliersHelper::ApplyMoveSpeedMultiplierToTroop(frame, troop, aura, move, false);
        // A null attack means the aura changes move speed only, as the slow and damage over time
        // aura does.
        if (attack != nullptr) {
            MultipliersHelper::ApplyAttackSpeedMultiplierToTroop(frame, troop, *attack, UnitAttack::MultiplierApplyType::AllAttacks, false);
        }
    }
    for (const EntityHandle troop : before) {
        // The stored list can name troops destroyed since the last check; they have no multipliers
        // left to take back. The final true in the calls below undoes a factor, where false above
        // applied it, so move and attack must be the values used on entry.
        if (Contains(current, troop) || !frame.Exists(troop)) continue;
        MultipliersHelper::ApplyMoveSpeedMultiplierToTroop(frame, troop, aura, move, true);
        if (attack != nullptr) {
            MultipliersHelper::ApplyAttackSpeedMultiplierToTroop(frame, troop, *attack, UnitAttack::MultiplierApplyType::AllAttacks, true);
        }
    }
}

}  // namespace

// ---- critical hit ----

bool CriticalHitAuraSystem::TryApply(Frame& frame, EntityHandle entity, AssetRefCardSettings cardSettings, const CriticalHitAuraSettings& settings,
                                     std::string_view code, int32_t idGrade, FixedPoint& radius) {
    const auto* grade = GradeOf(settings, code, idGrade);
    if (grade == nullptr) return false;
    CriticalHitAura aura;
    aura.AffectedEntitiesPtr = NewList(frame);
    aura.Chance = grade->Chance;
    aura.Settings = cardSettings;
    frame.Set(entity, aura);
    // The radius goes back through the out parameter because it belongs on the AuraHolder, which
    // AurasSystem sets after this returns. It is written only on success.
    radius = grade->Radius;
    return true;
}

namespace {
void ClearCritical(Frame& frame, const CriticalHitAura& aura) {
    for (const EntityHandle e : Affected(frame, aura.AffectedEntitiesPtr)) {
        if (!frame.Exists(e)) continue;
        SwapHint(frame, e, AuraEffectType::CriticalHit, AuraEffectType::Empty);
        // The chance is reset only while it still equals this aura's own. If this aura gave 0.2
        // and a stronger one then raised the unit to 0.5, the 0.5 is left for the stronger aura to
        // clear.
        if (UnitAttack* attack = frame.TryGetPointer<UnitAttack>(e); attack != nullptr && attack->CriticalHitChance == aura.Chance) {
            attack->CriticalHitChance = FixedPoint::Zero;
        }
    }
}
}  // namespace

void CriticalHitAuraSystem::Update(Frame& frame, CriticalHitAuraFilter& filter) {
    const EntityHandle entity = filter.Entity;
    const CriticalHitAura aura = *filter.Get<CriticalHitAura>();
    // Last tick's chances are cleared before new ones are given. Otherwise a unit staying inside
    // would still hold aura.Chance, fail the >= test below, drop out of the affected list and keep
    // the chance after leaving. Clearing also lets a weaker aura take over: once a 0.5 aura has
    // reset its unit to zero, a 0.2 aura can set 0.2 in its next update.
    ClearCritical(frame, aura);
    const Carrier c = CarrierOf(frame, entity);
    const Handles reached = FindTargetHelper::GetAuraTargetUnitAttacks(frame, entity, c.position, c.holder);
    Handles affected;
    for (const EntityHandle unit : reached) {
        UnitAttack* attack = frame.TryGetPointer<UnitAttack>(unit);
        // A unit that already has an equal or higher chance is not listed, so this aura will not
        // later reset a chance it did not set.
        if (attack == nullptr || attack->CriticalHitChance >= aura.Chance) continue;
        attack->CriticalHitChance = aura.Chance;
        affected.push_back(unit);
        SwapHint(frame, unit, AuraEffectType::Empty, AuraEffectType::CriticalHit);
    }
    // The component is fetched again because aura is a copy: Store may replace the list pointer,
    // and that has to reach the stored component.
    Store(frame, frame.TryGetPointer<CriticalHitAura>(entity)->AffectedEntitiesPtr, affected);
    // Uses reached, not affected, so units whose chance was already high enough still count as
    // targets. The wider query runs only when nobody was reached.
    SetPotential(frame, entity, !reached.empty() || FindTargetHelper::AuraHasPotentialTargetUnitAttacks(frame, entity, c.position, c.holder));
}

// Gives back what the last update handed out; the component's list must still be readable at this
// point.
void CriticalHitAuraSystem::OnRemoved(Frame& frame, EntityHandle /*entity*/, CriticalHitAura* component) { ClearCritical(frame, *component); }

// ---- hawk eye ----

bool HawkEyeAuraSystem::TryApply(Frame& frame, EntityHandle entity, AssetRefCardSettings cardSettings, const HawkEyeAuraSettings& settings,
                                 std::string_view code, int32_t idGrade, FixedPoint& radius) {
    const auto* grade = GradeOf(settings, code, idGrade);
    if (grade == nullptr) return false;
    HawkEyeAura aura;
    aura.AffectedEntitiesPtr = NewList(frame);
    aura.MaxDistanceMultiplier = grade->MaxDistanceMultiplier;
    aura.DamageMultiplier = grade->DamageMultiplier;
    aura.Settings = cardSettings;
    frame.Set(entity, aura);
    radius = grade->Radius;
    return true;
}

namespace {
void RevertHawkEye(Frame& frame, const HawkEyeAura& aura) {
    for (const EntityHandle troop : Affected(frame, aura.AffectedEntitiesPtr)) {
        if (!frame.Exists(troop)) continue;
        // The final true divides out what Update applied with false, so both multipliers have to
        // be the same values as then. They come from the aura component, not from the settings.
        MultipliersHelper::ApplyRangeAttackMaxDistanceMultiplierToTroop(frame, troop, aura.MaxDistanceMultiplier, true);
        MultipliersHelper::ApplyAttackDamageMultiplierToTroop(frame, troop, aura.DamageMultiplier, true);
        SwapTroopHints(frame, troop, AuraEffectType::HawkEye, AuraEffectType::Empty);
    }
}
}  // namespace

void HawkEyeAuraSystem::Update(Frame& frame, HawkEyeAuraFilter& filter) {
    const EntityHandle entity = filter.Entity;
    const HawkEyeAura aura = *filter.Get<HawkEyeAura>();
    // The whole effect is undone and reapplied each tick. Without this step the factors would
    // stack on a troop that stays inside: a multiplier of 1.2 would become 1.44 on the second tick
    // and 1.728 on the third.
    RevertHawkEye(frame, aura);
    const Carrier c = CarrierOf(frame, entity);
    const Handles reached = FindTargetHelper::GetAuraRangedTargetTroops(frame, entity, c.position, c.holder);
    // No troop is skipped for being under another hawk eye aura, because each aura multiplies in
    // its own factor and later takes out only that one.
    for (const EntityHandle troop : reached) {
        MultipliersHelper::ApplyRangeAttackMaxDistanceMultiplierToTroop(frame, troop, aura.MaxDistanceMultiplier, false);
        MultipliersHelper::ApplyAttackDamageMultiplierToTroop(frame, troop, aura.DamageMultiplier, false);
        SwapTroopHints(frame, troop, AuraEffectType::Empty, AuraEffectType::HawkEye);
    }
    // The stored list must match the troops multiplied just above, since the next revert works
    // from it alone.
    Store(frame, frame.TryGetPointer<HawkEyeAura>(entity)->AffectedEntitiesPtr, reached);
    SetPotential(frame, entity, !reached.empty() || FindTargetHelper::AuraHasPotentialTargetRangedTroops(frame, entity, c.position, c.holder));
}

void HawkEyeAuraSystem::OnRemoved(Frame& frame, EntityHandle /*entity*/, HawkEyeAura* component) { RevertHawkEye(frame, *component); }

// ---- heal ----

bool HealAuraSystem::TryApply(Frame& frame, EntityHandle entity, AssetRefCardSettings cardSettings, const HealAuraSettings& settings,
                              std::string_view code, int32_t idGrade, FixedPoint& radius) {
    const auto* grade = GradeOf(settings, code, idGrade);
    if (grade == nullptr) return false;
    HealAura aura;
    aura.AffectedEntitiesPtr = NewList(frame);
    // Only the healed amount scales with the grade multiplier; HitSpeed and Radius are taken from
    // the grade as they are.
    aura.HP = grade->HP * GradeHelper::GetGradeMultiplier(idGrade);
    aura.HitSpeed = grade->HitSpeed;
    aura.Settings = cardSettings;
    aura.TimeLastApply = Time::GetCurrentTime(frame);  // the first pulse comes HitSpeed after placing
    frame.Set(entity, aura);
    radius = grade->Radius;
    return true;
}

namespace {
void ClearHealHints(Frame& frame, const HealAura& aura) {
    for (const EntityHandle e : Affected(frame, aura.AffectedEntitiesPtr)) {
        if (frame.Exists(e)) SwapHint(frame, e, AuraEffectType::Heal, AuraEffectType::Empty);
    }
}
}  // namespace

void HealAuraSystem::Update(Frame& frame, HealAuraFilter& filter) {
    const EntityHandle entity = filter.Entity;
    const HealAura aura = *filter.Get<HealAura>();
    const FixedPoint now = Time::GetCurrentTime(frame);
    // With HitSpeed 1.5 and placing at time 10, the first pulse comes on the first tick at or
    // after 11.5. The next wait counts from the tick that pulsed: if that was 11.52, the next is
    // due at 13.02, so late ticks are not made up for.
    if (now < aura.TimeLastApply + aura.HitSpeed) return;
    // Runs only on a pulse, so a healed body shows its hint until the next pulse even if it leaves
    // the radius in between.
    ClearHealHints(frame, aura);
    const Carrier c = CarrierOf(frame, entity);
    const Handles reached = FindTargetHelper::GetAuraTargetBodies(frame, entity, c.position, c.holder);
    for (const EntityHandle body : reached) {
        frame.Signals().Raise(&ISignalBodyHeal::BodyHeal, entity, body, aura.HP);
        SwapHint(frame, body, AuraEffectType::Empty, AuraEffectType::Heal);
    }
    // Heal signals were raised above and their receivers may have changed the entity, so the
    // component is looked up again. If it is gone there is nothing to store.
    HealAura* stored = frame.TryGetPointer<HealAura>(entity);
    if (stored == nullptr) return;
    Store(frame, stored->AffectedEntitiesPtr, reached);
    stored->TimeLastApply = now;
    SetPotential(frame, entity, !reached.empty() || FindTargetHelper::AuraHasPotentialTargetBodies(frame, entity, c.position, c.holder));
}

void HealAuraSystem::OnRemoved(Frame& frame, EntityHandle /*entity*/, HealAura* component) { ClearHealHints(frame, *component); }

// ---- move and attack speed change ----

bool MoveAndAttackSpeedChangeAuraSystem::TryApply(Frame& frame, EntityHandle entity, AssetRefCardSettings cardSettings,
                                                  const MoveAndAttackSpeedChangeAuraSettings& settings, std::string_view code,
                                                  int32_t idGrade, FixedPoint& radius) {
    const auto* grade = GradeOf(settings, code, idGrade);
    if (grade == nullptr) return false;
    MoveAndAttackSpeedChangeAura aura;
    aura.AffectedEntitiesPtr = NewList(frame);
    aura.AttackSpeedMultiplier = grade->AttackSpeedMultiplier;
    aura.MoveSpeedMultiplier = grade->MoveSpeedMultiplier;
    aura.Settings = cardSettings;
    // Starting from zero, not from the current time, lets the first check run without waiting once
    // the battle clock has reached deltaTimeCheck.
    aura.TimeLastCheck = FixedPoint::Zero;
    frame.Set(entity, aura);
    radius = grade->Radius;
    return true;
}

void MoveAndAttackSpeedChangeAuraSystem::Update(Frame& frame, MoveAndAttackSpeedChangeAuraFilter& filter) {
    const EntityHandle entity = filter.Entity;
    const MoveAndAttackSpeedChangeAura aura = *filter.Get<MoveAndAttackSpeedChangeAura>();
    const FixedPoint now = Time::GetCurrentTime(frame);
    // Membership is checked at intervals, so a troop can gain or lose the factors up to about
    // deltaTimeCheck after crossing the edge.
    if (now - aura.TimeLastCheck < deltaTimeCheck) return;
    const Carrier c = CarrierOf(frame, entity);
    const Handles current = FindTargetHelper::GetAuraTargetTroops(frame, entity, c.position, c.holder);
    // Has to come before Store, which overwrites the list of the previous check; the difference
    // between the two lists decides who gains and who loses the factors.
    MoveSpeedChange(frame, entity, Affected(frame, aura.AffectedEntitiesPtr), current, aura.MoveSpeedMultiplier, &aura.AttackSpeedMultiplier);
    MoveAndAttackSpeedChangeAura* stored = frame.TryGetPointer<MoveAndAttackSpeedChangeAura>(entity);
    Store(frame, stored->AffectedEntitiesPtr, current);
    stored->TimeLastCheck = now;
    SetPotential(frame, entity, !current.empty() || FindTargetHelper::AuraHasPotentialTargetTroops(frame, entity, c.position, c.holder));
}

void MoveAndAttackSpeedChangeAuraSystem::OnRemoved(Frame& frame, EntityHandle entity, MoveAndAttackSpeedChangeAura* component) {
    // An empty current list turns each listed troop into one that is leaving, so those still
    // existing get the factors taken back.
    MoveSpeedChange(frame, entity, Affected(frame, component->AffectedEntitiesPtr), {}, component->MoveSpeedMultiplier,
                    &component->AttackSpeedMultiplier);
}

// ---- poison ----

bool PoisonAuraSystem::TryApply(Frame& frame, EntityHandle entity, AssetRefCardSettings cardSettings, const PoisonAuraSettings& settings,
                                std::string_view code, int32_t idGrade, FixedPoint& radius) {
    const auto* grade = GradeOf(settings, code, idGrade);
    if (grade == nullptr) return false;
    // Poison keeps no affected list: its damage is dealt at once and leaves no multiplier or hint
    // to revert.
    PoisonAura aura;
    aura.Damage = grade->Damage * GradeHelper::GetGradeMultiplier(idGrade);
    aura.HitSpeed = grade->HitSpeed;
    aura.Settings = cardSettings;
    // Counting from the moment of placing makes the first damage wait a full HitSpeed.
    aura.TimeLastApply = Time::GetCurrentTime(frame);
    frame.Set(entity, aura);
    radius = grade->Radius;
    return true;
}

void PoisonAuraSystem::Update(Frame& frame, PoisonAuraFilter& filter) {
    const EntityHandle entity = filter.Entity;
    const PoisonAura aura = *filter.Get<PoisonAura>();
    const FixedPoint now = Time::GetCurrentTime(frame);
    if (now < aura.TimeLastApply + aura.HitSpeed) return;
    const Handles bodies = DamageBodies(frame, entity, aura.Settings, aura.Damage);
    // The damage just dealt can have consequences for the carrier itself, so the component is
    // looked up again and may be missing.
    if (PoisonAura* stored = frame.TryGetPointer<PoisonAura>(entity); stored != nullptr) stored->TimeLastApply = now;
    // Read again after the damage signals, so the query below uses the current holder and
    // position.
    const Carrier c = CarrierOf(frame, entity);
    SetPotential(frame, entity, !bodies.empty() || FindTargetHelper::AuraHasPotentialTargetBodies(frame, entity, c.position, c.holder));
}

// ---- slow and damage over time ----

bool SlowAndDoTAuraSystem::TryApply(Frame& frame, EntityHandle entity, AssetRefCardSettings cardSettings, const SlowAndDoTAuraSettings& settings,
                                    std::string_view code, int32_t idGrade, FixedPoint& radius) {
    const auto* grade = GradeOf(settings, code, idGrade);
    if (grade == nullptr) return false;
    SlowAndDoTAura aura;
    aura.AffectedEntitiesPtr = NewList(frame);
    aura.Damage = grade->Damage * GradeHelper::GetGradeMultiplier(idGrade);
    aura.HitSpeed = grade->HitSpeed;
    aura.MoveSpeedMultiplier = grade->MoveSpeedMultiplier;
    aura.Settings = cardSettings;
    // The two effects run on separate clocks. Damage counts from now and waits HitSpeed for its
    // first hit, while the slow counts from zero and so normally starts with the first update.
    aura.TimeLastApplyDamage = Time::GetCurrentTime(frame);
    aura.TimeLastCheckSpeedMultiplier = FixedPoint::Zero;
    frame.Set(entity, aura);
    radius = grade->Radius;
    return true;
}

void SlowAndDoTAuraSystem::Update(Frame& frame, SlowAndDoTAuraFilter& filter) {
    const EntityHandle entity = filter.Entity;
    const SlowAndDoTAura aura = *filter.Get<SlowAndDoTAura>();
    const FixedPoint now = Time::GetCurrentTime(frame);
    if (now - aura.TimeLastCheckSpeedMultiplier >= deltaTimeCheck) {
        const Carrier c = CarrierOf(frame, entity);
        const Handles current = FindTargetHelper::GetAuraTargetTroops(frame, entity, c.position, c.holder);
        // The stored list holds the slowed troops only; bodies that take damage are not recorded.
        // The null attack factor leaves attack speed alone.
        MoveSpeedChange(frame, entity, Affected(frame, aura.AffectedEntitiesPtr), current, aura.MoveSpeedMultiplier, nullptr);
        SlowAndDoTAura* stored = frame.TryGetPointer<SlowAndDoTAura>(entity);
        Store(frame, stored->AffectedEntitiesPtr, current);
        stored->TimeLastCheckSpeedMultiplier = now;
        SetPotential(frame, entity, !current.empty() || FindTargetHelper::AuraHasPotentialTargetTroops(frame, entity, c.position, c.holder));
    }
    // Returns only after the slow part has had its turn, so the damage interval does not hold back
    // the speed check.
    if (now < aura.TimeLastApplyDamage + aura.HitSpeed) return;
    const Handles bodies = DamageBodies(frame, entity, aura.Settings, aura.Damage);
    if (SlowAndDoTAura* stored = frame.TryGetPointer<SlowAndDoTAura>(entity); stored != nullptr) stored->TimeLastApplyDamage = now;
    const Carrier c = CarrierOf(frame, entity);
    // The slow part may have set the flag from the troops in reach. A true is kept, and only a
    // false is decided again from the bodies, so a body in reach can turn the flag on but this
    // step cannot turn it off.
    if (!c.holder.HasPotentialTargets) {
        SetPotential(frame, entity, !bodies.empty() || FindTargetHelper::AuraHasPotentialTargetBodies(frame, entity, c.position, c.holder));
    }
}

void SlowAndDoTAuraSystem::OnRemoved(Frame& frame, EntityHandle entity, SlowAndDoTAura* component) {
    // Takes the slow off the troops still listed; damage already dealt stays.
    MoveSpeedChange(frame, entity, Affected(frame, component->AffectedEntitiesPtr), {}, component->MoveSpeedMultiplier, nullptr);
}

// ---- hiding ----

bool HidingAuraSystem::TryApply(Frame& frame, EntityHandle entity, AssetRefCardSettings cardSettings, const HidingAuraSettings& settings,
                                std::string_view code, int32_t idGrade, FixedPoint& radius) {
    const auto* grade = GradeOf(settings, code, idGrade);
    if (grade == nullptr) return false;
    HidingAura aura;
    aura.AffectedEntitiesPtr = NewList(frame);
    aura.DelayHide = grade->DelayHide;
    aura.Settings = cardSettings;
    frame.Set(entity, aura);
    radius = grade->Radius;
    return true;
}

void HidingAuraSystem::Update(Frame& frame, HidingAuraFilter& filter) {
    const EntityHandle entity = filter.Entity;
    const HidingAura aura = *filter.Get<HidingAura>();
    const Carrier c = CarrierOf(frame, entity);
    Handles current;
    for (const EntityHandle troop : FindTargetHelper::GetAuraTargetTroops(frame, entity, c.position, c.holder)) {
        // Troops with either component are left out of the hiding. One that gains such a component
        // while inside falls out of current and loses its TroopHiding in the next loop.
        if (!frame.Has<InvisibilityPerk>(troop) && !frame.Has<Trap>(troop)) current.push_back(troop);
    }
    for (const EntityHandle troop : Affected(frame, aura.AffectedEntitiesPtr)) {
        // Runs before the list is replaced, because only the old list tells which troops got
        // TroopHiding here and have now left.
        if (frame.Exists(troop) && !Contains(current, troop)) frame.Remove<TroopHiding>(troop);
    }
    // One answer for the whole aura: as soon as current mixes teams, CanHide becomes false for
    // each troop in it, and it returns to true once a single team is left.
    const bool sameSide = TroopHelper::IsAllTroopsOfTheSameTeam(frame, current);
    for (const EntityHandle troop : current) {
        if (TroopHiding* hiding = frame.TryGetPointer<TroopHiding>(troop); hiding != nullptr) {
            // Only CanHide is refreshed. Writing the timer here too would restart the delay each
            // tick for a troop that stays inside.
            hiding->CanHide = sameSide;
        } else {
            TroopHiding added;
            added.CanHide = sameSide;
            added.DelayHide = aura.DelayHide;
            // The timer starts at the full delay, so a DelayHide of 2 gives a newcomer both fields
            // at 2.
            added.TimerInvisibility = aura.DelayHide;
            frame.Add(troop, added);
        }
    }
    Store(frame, frame.TryGetPointer<HidingAura>(entity)->AffectedEntitiesPtr, current);
}

void HidingAuraSystem::OnRemoved(Frame& frame, EntityHandle /*entity*/, HidingAura* component) {
    // Without this the troops would keep TroopHiding after the aura ends, as no later update would
    // compare them with the list.
    for (const EntityHandle troop : Affected(frame, component->AffectedEntitiesPtr)) {
        if (frame.Exists(troop)) frame.Remove<TroopHiding>(troop);
    }
}

}  // namespace Halvrek::Systems
