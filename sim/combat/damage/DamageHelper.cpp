/*
 * Fills the damage records for unit hits and collisions from the attacker's team, troop, settings
 * and perks. Both builders first resolve the owner through GetTroopDataByUnit, then add what
 * belongs to their kind of hit. Each record carries two lists from the frame heap, which have to
 * outlive its delivery and be released after it.
 */
#include "sim/combat/damage/DamageHelper.h"

#include "sim/combat/perks/PerkHelper.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/RangeAttackSettingsContainer.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/Roshambo.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/UnitAttack.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

// The outputs are reset before the lookup, so nothing the caller left in them survives. Without an
// existing troop the card settings stay empty and the index 0, while troopEntity still holds
// whatever the lookup answered.
void DamageHelper::GetTroopDataByUnit(Frame& frame, EntityHandle unit, EntityHandle& troopEntity, Team& team,
                                      AssetRefCardSettings& settings, int32_t& entityIndex) {
    team = Team{};
    (void)frame.TryGet(unit, team);
    troopEntity = TroopHelper::GetTroopEntity(frame, unit);
    settings = AssetRefCardSettings{};
    entityIndex = 0;
    if (const Troop* troop = frame.TryGetPointer<Troop>(troopEntity); troop != nullptr && frame.Exists(troopEntity)) {
        settings = troop->Settings;
        entityIndex = troopEntity.Index;
    }
}

UnitPerkModifiers DamageHelper::GetUnitPerkModifiers(Frame& frame, EntityHandle unit, const AttackSettings& /*settings*/,
                                                     bool isLastStrike) {
    return PerkHelper::GetUnitPerkModifiers(frame, unit, true, isLastStrike);
}

// Attacks whose settings are not of the range kind get zero.
FixedPoint DamageHelper::GetProjectileSpeed(const AttackSettings& settings) {
    const auto* range = dynamic_cast<const RangeAttackSettingsContainer*>(&settings.GetSettings());
    return range != nullptr ? range->ProjectileSpeed : FixedPoint::Zero;
}

// Four flags in a row are easy to swap without the compiler noticing: the order is shield,
// critical, first strike, over time.
DamageView DamageHelper::GetDamageView(FixedPoint value, bool isShield, bool isCritical, bool isFirstStrike, bool isOverTime,
                                       int32_t entityId) {
    DamageView view;
    view.IsCritical = isCritical;
    view.IsFirstStrike = isFirstStrike;
    view.IsOverTime = isOverTime;
    view.IsShield = isShield;
    view.EntityId = FixedPoint::FromInt(entityId);
    view.Value = value;
    return view;
}

Damage DamageHelper::GetUnitDamage(Frame& frame, EntityHandle unit, const AttackSettings& settings, const Attack& attack,
                                   DamageType damageType, bool isLastStrike) {
    Damage damage;
    Team team;
    EntityHandle troop;
    GetTroopDataByUnit(frame, unit, troop, team, damage.SourceCard, damage.SourceTroopEntityIndex);
    // Asked once, so that the critical flag, the damage factor and the stun in the record come
    // from the same answer.
    const UnitPerkModifiers modifiers = GetUnitPerkModifiers(frame, unit, settings, isLastStrike);
    damage.ImpulseType = settings.GetSettings().ImpulseType;
    damage.DamageType = damageType;
    damage.IdTeamOwner = team.ID;
    damage.IsBerserk = team.IsBerserk;
    damage.Owner = troop;
    damage.IsCritical = modifiers.IsCritical;
    damage.IsFirstStrike = modifiers.IsFirstStrike;
    // The base value and the perk factor stay apart: a base of 50 with a factor of 1.5 is stored
    // as 50 and 1.5, not as 75.
    damage.Value = settings.GetSettings().GetDamage();
    damage.ValueModifier = modifiers.DamageValueModifier;
    damage.ArmorPiercingPercent = PerkHelper::GetArmorPiercingPercent(frame, unit, attack);
    damage.ProjectileSpeed = GetProjectileSpeed(settings);
    damage.StunDuration = modifiers.StunDuration;
    // The unit's counter list is shared by its squad: the record holds its own copy, so that freeing
    // a delivered record never touches the perk's list.
    const SimKit::FrameListPtr<RoshamboModifier> roshambo = PerkHelper::GetRoshamboModifiers(frame, unit, settings);
    const Roshambo* shared = frame.TryGetPointer<Roshambo>(unit);
    damage.RoshamboModifiersPtr =
        shared != nullptr && shared->ModifiersPtr == roshambo ? frame.CopyList<RoshamboModifier>(roshambo.Ref).Ptr() : roshambo;
    // Only a list that is the unit's own Roshambo list gets copied; a different one goes into the
    // record as it is and is freed with it.
    damage.KillTypesPtr = PerkHelper::GetUnitKillTypes(frame, unit);
    return damage;
}

// A collision counts as critical each time, and its factor comes from the perks of the body that
// is hit, not of the rammer. Stun, armor piercing and projectile speed keep the record's defaults.
Damage DamageHelper::GetCollisionDamage(Frame& frame, EntityHandle unit, EntityHandle target, FixedPoint value) {
    Damage damage;
    Team team;
    EntityHandle troop;
    GetTroopDataByUnit(frame, unit, troop, team, damage.SourceCard, damage.SourceTroopEntityIndex);
    damage.ImpulseType = DamageImpulseType::Collision;
    damage.DamageType = DamageType::Melee;
    damage.IdTeamOwner = team.ID;
    damage.IsBerserk = team.IsBerserk;
    damage.Owner = troop;
    damage.IsCritical = true;
    damage.Value = value;
    damage.ValueModifier = PerkHelper::GetCollisionValueModifier(frame, target);
    // Nothing is added to either list, but they are allocated so that this record can be released
    // in the same way as a unit's.
    damage.KillTypesPtr = frame.AllocateList<CardType>(8).Ptr();
    damage.RoshamboModifiersPtr = frame.AllocateList<RoshamboModifier>(8).Ptr();
    return damage;
}

// The record's references are not cleared, so its lists must not be read or freed again
// afterwards, nor through a copy of the record.
void DamageHelper::FreeDamageLists(Frame& frame, const Damage& damage) {
    frame.FreeList(damage.KillTypesPtr.Ref);
    frame.FreeList(damage.RoshamboModifiersPtr.Ref);
}

}  // namespace Halvrek::Systems
