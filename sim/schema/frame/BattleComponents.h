#pragma once
// The battle's component types in their registration order (part of the frame's serialised form:
// every participant registers the same list in the same order, after the kit's own types).
//
// ComponentOrder holds the fixed order of every component type of the battle schema. The type list
// (BattleComponentTypes.h) names the types without their headers; each of its four parts is checked
// against its stretch of this order where it is registered (RegisterBattleComponentsPartN.cpp).
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/botai/AgentBlackboard.h"
#include "platform/botai/BehaviourTreeAgent.h"
#include "platform/botai/GoalPlannerAgent.h"
#include "platform/botai/StateMachineAgent.h"
#include "platform/simkit/ComponentRegistry.h"
#include "platform/simkit/nav/SimNavComponents.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Commander.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/FlagSpeed.h"
#include "sim/schema/components/HeightControl.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/SpawnHolder.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadAttack.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/TroopBerserk.h"
#include "sim/schema/components/TroopHiding.h"
#include "sim/schema/components/TroopMemory.h"
#include "sim/schema/components/Tutorial.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/UnitMotor.h"

namespace Halvrek::Systems {

// Every component type of the battle schema, in registration order.
// clang-format off
inline constexpr std::array<std::string_view, 92> ComponentOrder{
    "AgentBlackboard", "AcceleratedRetreatPerk", "AccelerationAfterTakeDamagePerk", "AccelerationAtStartPerk",
    "ArmorBoostWhenAuraActivePerk", "Army", "ArrowProof", "ArrowProofDefenseMode", "AttackSpeedAfterDeathAllyPerk",
    "AuraHolder", "AuraSpawnPerk", "BehaviourTreeAgent", "Body", "BotArmy", "BotArmyEmoji", "ChainLightningSpellHolder",
    "ChargeFirstStrikePerk", "ChargeFirstStrikePerkDamageMultiplier", "ChargePerk", "CollisionPerk", "Commander",
    "CriticalHitAura", "DamageGrowthPerk", "DamageIncreaseAfterDeathUnitPerk", "DamageIncreaseAfterDestructionEnemyPerk",
    "DodgingArrowsPerk", "DoubleShotPerk", "FirstHitKillAfterChargePerk", "FirstHitKillUnit", "FirstStrike",
    "FirstStrikeAfterChargeMultiplier", "FirstStrikeAfterChargePerk", "Flag", "FlagSpeed", "GoalPlannerAgent",
    "StateMachineAgent", "HawkEyeAura", "HealAura", "HeightControl", "HidingAura", "HitSpeedAfterBreakingShieldPerk",
    "IgnoreMagicDamagePerk", "IgnoreSlowdownPerk", "ImmunityToMagic", "IncreasedDamageEachNextAttackPerk",
    "InstantRechargePerk", "InvisibilityPerk", "LastStrike", "Matryoshka", "MoveAndAttackSpeedChangeAura", "PoisonAura",
    "Portal", "Projectile", "ProjectileMotor", "RollingProjectile", "Roshambo", "Shield", "ShieldBreakerPerk",
    "ShieldBreakerProjectile", "ShootingAtDistanceDiscomfortPerk", "ShotThroughPerk", "ShotTroughProjectile",
    "SlowAndDoTAura", "SlowdownAttackSpeedProjectileMultiplier", "SlowdownMoveSpeedProjectileMultiplier",
    "SlowdownProjectile", "SlowdownProjectilePerk", "SpawnHolder", "Squad", "SquadAttack", "SquadFearEffect",
    "SquadMotor", "StraightProjectile", "StraightProjectileMotor", "StunEffect", "StunFirstStrikePerk", "StunPerk",
    "TagForCollisionEffect", "TagForCollisionPerk", "TagForCollisionProjectile", "Team", "Tower", "Trap", "TrapDamage",
    "Troop", "TroopBerserk", "TroopHiding", "TroopMemory", "Tutorial", "Unit", "UnitAttack", "UnitMotor"};
// clang-format on

// The kit's own component types, registered before the battle's.
using KitComponents = SimKit::SimNavComponents;

namespace ComponentOrderDetail {
constexpr size_t PlaceOf(std::string_view name) {
    for (size_t i = 0; i < ComponentOrder.size(); ++i) {
        if (ComponentOrder[i] == name) return i;
    }
    return ComponentOrder.size();
}
template <class... Ts>
constexpr bool InOrder(SimKit::ComponentTypeList<Ts...>) {
    constexpr std::array<size_t, sizeof...(Ts)> places{PlaceOf(Ts::TypeName)...};
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i] >= ComponentOrder.size()) return false;   // a type outside the order
        if (i > 0 && places[i - 1] >= places[i]) return false;  // out of order, or twice
    }
    return true;
}
// The types are exactly ComponentOrder[first], ComponentOrder[first + 1], ... in that order.
template <class... Ts>
constexpr bool IsPlaceRange(SimKit::ComponentTypeList<Ts...>, size_t first) {
    constexpr std::array<std::string_view, sizeof...(Ts)> names{Ts::TypeName...};
    if (first + names.size() > ComponentOrder.size()) return false;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] != ComponentOrder[first + i]) return false;
    }
    return true;
}
}  // namespace ComponentOrderDetail

// Registers the kit's component types and then the battle's, once per process, before the first
// frame. Later calls do nothing.
void RegisterBattleComponents();

}  // namespace Halvrek::Systems
