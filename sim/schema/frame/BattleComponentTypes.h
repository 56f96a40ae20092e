/*
 * Names the battle's component types and splits them into four consecutive lists, which are joined
 * into one list for code that needs the whole set. Only forward declarations are needed to name a
 * type in a list; code that reads a type's TypeName or instantiates its serialiser needs the full
 * definition. The lists, not the order of the declarations, decide the registration order. A
 * change to the set has to keep the declarations, the lists, the asserted total and ComponentOrder
 * in step.
 */
#pragma once
// The battle's component types in registration order, as declarations only: the list can be named
// without the component headers. It comes in four lists, each registered by a file of its own
// (RegisterBattleComponents1To23.cpp and its siblings, named by the places they hold) so that no
// one file instantiates the serialisers of all 92 types, and each is checked there against its
// stretch of ComponentOrder.
#include <tuple>

#include "platform/simkit/ComponentRegistry.h"

namespace Halvrek::BotAI {
// Declared in BotAI because that is the namespace the lists qualify them with; a declaration of
// the same name in Systems would introduce a different type. ComponentOrder stores their names
// without a namespace.
struct AgentBlackboard;
struct BehaviourTreeAgent;
// Registered at place 35 and StateMachineAgent at 36, between FlagSpeed and HawkEyeAura, so the
// registration order is not purely alphabetical and sorting the lists would change it.
struct GoalPlannerAgent;
struct StateMachineAgent;
}  // namespace Halvrek::BotAI

namespace Halvrek::Systems {

// The 88 types declared in this namespace and the four from BotAI make up the 92. Reordering these
// declarations has no effect on registration.
struct AcceleratedRetreatPerk;
struct AccelerationAfterTakeDamagePerk;
struct AccelerationAtStartPerk;
struct ArmorBoostWhenAuraActivePerk;
struct Army;
struct ArrowProof;
struct ArrowProofDefenseMode;
struct AttackSpeedAfterDeathAllyPerk;
struct AuraHolder;
struct AuraSpawnPerk;
struct Body;
struct BotArmy;
struct BotArmyEmoji;
struct ChainLightningSpellHolder;
struct ChargeFirstStrikePerk;
struct ChargeFirstStrikePerkDamageMultiplier;
struct ChargePerk;
struct CollisionPerk;
struct Commander;
struct CriticalHitAura;
struct DamageGrowthPerk;
// First type of the second list. The numbers beside the list entries count from 1 while
// ComponentOrder is indexed from 0, so place 24 is ComponentOrder[23], and 23 is the start index
// to give IsPlaceRange for that list.
struct DamageIncreaseAfterDeathUnitPerk;
struct DamageIncreaseAfterDestructionEnemyPerk;
struct DodgingArrowsPerk;
struct DoubleShotPerk;
struct FirstHitKillAfterChargePerk;
struct FirstHitKillUnit;
struct FirstStrike;
struct FirstStrikeAfterChargeMultiplier;
struct FirstStrikeAfterChargePerk;
struct Flag;
struct FlagSpeed;
struct HawkEyeAura;
struct HealAura;
struct HeightControl;
struct HidingAura;
struct HitSpeedAfterBreakingShieldPerk;
struct IgnoreMagicDamagePerk;
struct IgnoreSlowdownPerk;
struct ImmunityToMagic;
struct IncreasedDamageEachNextAttackPerk;
struct InstantRechargePerk;
// Opens the third list at place 47, which is ComponentOrder[46].
struct InvisibilityPerk;
struct LastStrike;
struct Matryoshka;
struct MoveAndAttackSpeedChangeAura;
struct PoisonAura;
struct Portal;
struct Projectile;
struct ProjectileMotor;
struct RollingProjectile;
struct Roshambo;
struct Shield;
struct ShieldBreakerPerk;
struct ShieldBreakerProjectile;
struct ShootingAtDistanceDiscomfortPerk;
struct ShotThroughPerk;
// Spelled exactly as in ComponentOrder. The order checks compare whole strings, so a new spelling
// has to reach the type's TypeName and that entry together.
struct ShotTroughProjectile;
struct SlowAndDoTAura;
struct SlowdownAttackSpeedProjectileMultiplier;
struct SlowdownMoveSpeedProjectileMultiplier;
struct SlowdownProjectile;
struct SlowdownProjectilePerk;
struct SpawnHolder;
struct Squad;
// Opens the fourth list at place 70, which is ComponentOrder[69].
struct SquadAttack;
struct SquadFearEffect;
struct SquadMotor;
struct StraightProjectile;
struct StraightProjectileMotor;
struct StunEffect;
struct StunFirstStrikePerk;
struct StunPerk;
struct TagForCollisionEffect;
struct TagForCollisionPerk;
struct TagForCollisionProjectile;
struct Team;
struct Tower;
struct Trap;
struct TrapDamage;
struct Troop;
struct TroopBerserk;
struct TroopHiding;
struct TroopMemory;
struct Tutorial;
struct Unit;
struct UnitAttack;
// Last in the order, at ComponentOrder[91]. A type added after it leaves existing places alone,
// while one inserted earlier shifts the place of each type behind it and so changes the frame's
// serialised form.
struct UnitMotor;

// clang-format off
using BattleComponents1To23 = SimKit::ComponentTypeList<
    BotAI::AgentBlackboard,                // 1
    AcceleratedRetreatPerk,                // 2
    AccelerationAfterTakeDamagePerk,       // 3
    AccelerationAtStartPerk,               // 4
    ArmorBoostWhenAuraActivePerk,          // 5
    Army,                                  // 6
    ArrowProof,                            // 7
    ArrowProofDefenseMode,                 // 8
    AttackSpeedAfterDeathAllyPerk,         // 9
    AuraHolder,                            // 10
    AuraSpawnPerk,                         // 11
    BotAI::BehaviourTreeAgent,             // 12
    Body,                                  // 13
    BotArmy,                               // 14
    BotArmyEmoji,                          // 15
    ChainLightningSpellHolder,             // 16
    ChargeFirstStrikePerk,                 // 17
    ChargeFirstStrikePerkDamageMultiplier, // 18
    ChargePerk,                            // 19
    CollisionPerk,                         // 20
    Commander,                             // 21
    CriticalHitAura,                       // 22
    DamageGrowthPerk                       // 23
    >;
using BattleComponents24To46 = SimKit::ComponentTypeList<
    DamageIncreaseAfterDeathUnitPerk,        // 24
    DamageIncreaseAfterDestructionEnemyPerk, // 25
    DodgingArrowsPerk,                       // 26
    DoubleShotPerk,                          // 27
    FirstHitKillAfterChargePerk,             // 28
    FirstHitKillUnit,                        // 29
    FirstStrike,                             // 30
    FirstStrikeAfterChargeMultiplier,        // 31
    FirstStrikeAfterChargePerk,              // 32
    Flag,                                    // 33
    FlagSpeed,                               // 34
    BotAI::GoalPlannerAgent,                 // 35
    BotAI::StateMachineAgent,                // 36
    HawkEyeAura,                             // 37
    HealAura,                                // 38
    HeightControl,                           // 39
    HidingAura,                              // 40
    HitSpeedAfterBreakingShieldPerk,         // 41
    IgnoreMagicDamagePerk,                   // 42
    IgnoreSlowdownPerk,                      // 43
    ImmunityToMagic,                         // 44
    IncreasedDamageEachNextAttackPerk,       // 45
    InstantRechargePerk                      // 46
    >;
using BattleComponents47To69 = SimKit::ComponentTypeList<
    InvisibilityPerk,                        // 47
    LastStrike,                              // 48
    Matryoshka,                              // 49
    MoveAndAttackSpeedChangeAura,            // 50
    PoisonAura,                              // 51
    Portal,                                  // 52
    Projectile,                              // 53
    ProjectileMotor,                         // 54
    RollingProjectile,                       // 55
    Roshambo,                                // 56
    Shield,                                  // 57
    ShieldBreakerPerk,                       // 58
    ShieldBreakerProjectile,                 // 59
    ShootingAtDistanceDiscomfortPerk,        // 60
    ShotThroughPerk,                         // 61
    ShotTroughProjectile,                    // 62
    SlowAndDoTAura,                          // 63
    SlowdownAttackSpeedProjectileMultiplier, // 64
    SlowdownMoveSpeedProjectileMultiplier,   // 65
    SlowdownProjectile,                      // 66
    SlowdownProjectilePerk,                  // 67
    SpawnHolder,                             // 68
    Squad                                    // 69
    >;
using BattleComponents70To92 = SimKit::ComponentTypeList<
    SquadAttack,               // 70
    SquadFearEffect,           // 71
    SquadMotor,                // 72
    StraightProjectile,        // 73
    StraightProjectileMotor,   // 74
    StunEffect,                // 75
    StunFirstStrikePerk,       // 76
    StunPerk,                  // 77
    TagForCollisionEffect,     // 78
    TagForCollisionPerk,       // 79
    TagForCollisionProjectile, // 80
    Team,                      // 81
    Tower,                     // 82
    Trap,                      // 83
    TrapDamage,                // 84
    Troop,                     // 85
    TroopBerserk,              // 86
    TroopHiding,               // 87
    TroopMemory,               // 88
    Tutorial,                  // 89
    Unit,                      // 90
    UnitAttack,                // 91
    UnitMotor                  // 92
    >;
// clang-format on

namespace ComponentListDetail {
// Has no body because it is used only inside decltype: the compiler deduces the four packs from
// the argument types and reads the joined list off the return type. Lists of (A), (B, C), (D) and
// (E) give (A, B, C, D, E), so argument order becomes registration order.
template <class... A, class... B, class... C, class... D>
auto Join(SimKit::ComponentTypeList<A...>, SimKit::ComponentTypeList<B...>, SimKit::ComponentTypeList<C...>,
          SimKit::ComponentTypeList<D...>) -> SimKit::ComponentTypeList<A..., B..., C..., D...>;
}  // namespace ComponentListDetail

// Every component type of the battle schema, in registration order.
using BattleComponents = decltype(ComponentListDetail::Join(BattleComponents1To23{}, BattleComponents24To46{},
                                                            BattleComponents47To69{}, BattleComponents70To92{}));

// Checks the count only: 23 + 23 + 23 + 23 = 92. Moving a type to a neighbouring list, swapping
// two types or replacing one with a duplicate keeps the sum, so the comparison with ComponentOrder
// is what covers identity and order.
static_assert(BattleComponents1To23::Size + BattleComponents24To46::Size + BattleComponents47To69::Size +
                      BattleComponents70To92::Size == 92,
              "the four parts hold all 92 component types");

// Each part registers its types in list order; RegisterBattleComponents calls them in part order.
void RegisterBattleComponents1To23();
// Covers ComponentOrder[23] to [45], so it has to run after the first part has registered its 23
// types.
void RegisterBattleComponents24To46();
// Covers ComponentOrder[46] to [68].
void RegisterBattleComponents47To69();
// Covers ComponentOrder[69] to [91], ending with UnitMotor.
void RegisterBattleComponents70To92();

}  // namespace Halvrek::Systems
