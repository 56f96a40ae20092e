#include "sim/setup/SystemSetup.h"

#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/botai/AiAgentSystem.h"
#include "platform/botai/AiDebuggerSystem.h"
#include "platform/simkit/nav/SimNavigationSystem.h"
#include "platform/simkit/nav/SimPhysicsSystem.h"
#include "sim/ai/BotEmojiSystem.h"
#include "sim/ai/BotSystem.h"
#include "sim/ai/BotUtilityAISystem.h"
#include "sim/combat/auras/AurasSystem.h"
#include "sim/combat/auras/CriticalHitAuraSystem.h"
#include "sim/combat/auras/HawkEyeAuraSystem.h"
#include "sim/combat/auras/HealAuraSystem.h"
#include "sim/combat/auras/HidingAuraSystem.h"
#include "sim/combat/auras/MoveAndAttackSpeedChangeAuraSystem.h"
#include "sim/combat/auras/PoisonAuraSystem.h"
#include "sim/combat/auras/SlowAndDoTAuraSystem.h"
#include "sim/combat/damage/DamageSystem.h"
#include "sim/combat/damage/DeathSystem.h"
#include "sim/combat/damage/HealSystem.h"
#include "sim/combat/damage/UnitAttackSystem.h"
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
#include "sim/combat/perks/PerkSystem.h"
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
#include "sim/combat/projectiles/BallisticProjectileMovementSystem.h"
#include "sim/combat/projectiles/ProjectileSystem.h"
#include "sim/combat/projectiles/RollingProjectileSystem.h"
#include "sim/combat/projectiles/StraightProjectileSystem.h"
#include "sim/combat/spells/BerserkSpellSystem.h"
#include "sim/combat/spells/ChainLightningSpellSystem.h"
#include "sim/combat/spells/FearSpellSystem.h"
#include "sim/combat/spells/FireballSpellSystem.h"
#include "sim/combat/spells/LightningSpellSystem.h"
#include "sim/combat/spells/MeteorShowerSpellSystem.h"
#include "sim/combat/spells/PoisonSpellSystem.h"
#include "sim/combat/spells/SpellsSystem.h"
#include "sim/combat/spells/TrapDamageSpellSystem.h"
#include "sim/combat/traps/TrapDamageSystem.h"
#include "sim/combat/traps/TrapsSystem.h"
#include "sim/rules/armies/ArmyDefeatSystem.h"
#include "sim/rules/armies/ArmySpawnSystem.h"
#include "sim/rules/armies/BattleObjectsSpawnSystem.h"
#include "sim/rules/armies/CardEfficiencySystem.h"
#include "sim/rules/armies/EndlessHandSystem.h"
#include "sim/rules/armies/LimitedHandSystem.h"
#include "sim/rules/armies/ManaSystem.h"
#include "sim/rules/battle/AutoBattleBattleModeSystem.h"
#include "sim/rules/battle/BattleControllerSystem.h"
#include "sim/rules/battle/BattlePauseSystem.h"
#include "sim/rules/battle/CommandSystem.h"
#include "sim/rules/battle/EndlessDeckBattleModeSystem.h"
#include "sim/rules/battle/EndlessDeckDeterminingWinnerSystem.h"
#include "sim/rules/battle/FlagCaptureBattleModeSystem.h"
#include "sim/rules/battle/FlagPointsBattleModeSystem.h"
#include "sim/rules/battle/FlagSystem.h"
#include "sim/rules/battle/TimeSystem.h"
#include "sim/rules/battle/WinPointsBattleModeSystem.h"
#include "sim/rules/battle/WinPointsDeterminingWinnerSystem.h"
#include "sim/rules/squads/BodyBlackboardSetterSystem.h"
#include "sim/rules/squads/CommanderHFSMUpdaterSystem.h"
#include "sim/rules/squads/CommanderSystem.h"
#include "sim/rules/squads/HFSMInitializerSystem.h"
#include "sim/rules/squads/HeightControlQuerySystem.h"
#include "sim/rules/squads/HeightControlSystem.h"
#include "sim/rules/squads/SquadBlackboardSetterSystem.h"
#include "sim/rules/squads/SquadDeathSystem.h"
#include "sim/rules/squads/SquadHFSMUpdaterSystem.h"
#include "sim/rules/squads/SquadMotorSystem.h"
#include "sim/rules/squads/SquadMovementIntersectionSystem.h"
#include "sim/rules/squads/SquadSystem.h"
#include "sim/rules/squads/TowerHFSMUpdaterSystem.h"
#include "sim/rules/squads/TroopHidingSystem.h"
#include "sim/rules/squads/TroopMemorySystem.h"
#include "sim/rules/squads/TroopPositionSystem.h"
#include "sim/rules/squads/UnitBlackboardSetterSystem.h"
#include "sim/rules/squads/UnitFormationSpeedControlSystem.h"
#include "sim/rules/squads/UnitHFSMUpdaterSystem.h"
#include "sim/rules/squads/UnitMotorSystem.h"
#include "sim/rules/tutorial/TutorialSystem.h"
#include "sim/schema/frame/SystemId.h"
#include "platform/simkit/EntityTemplateSystem.h"
#include "platform/simkit/SimCullingSystem.h"

namespace Halvrek::Systems {

namespace {

template <class... Ts>
struct SystemTypeList {
    static constexpr size_t Size = sizeof...(Ts);
};

// The list, in order. The static_asserts below tie every class to its SystemId.
using BattleSystemTypes = SystemTypeList<
    SimKit::SimCullingSystem, HeightControlQuerySystem, SimKit::SimPhysicsSystem, SimKit::SimNavigationSystem,
    SimKit::EntityTemplateSystem, TimeSystem, BattlePauseSystem, CommandSystem, BotAI::AiAgentSystem,
    BotAI::AiDebuggerSystem, TutorialSystem, BattleObjectsSpawnSystem, ArmySpawnSystem, FlagSystem, BotSystem,
    BotEmojiSystem, BotUtilityAISystem, HFSMInitializerSystem, TowerHFSMUpdaterSystem,
    CommanderHFSMUpdaterSystem, SquadHFSMUpdaterSystem, UnitHFSMUpdaterSystem, BattleControllerSystem,
    ManaSystem, LimitedHandSystem, EndlessHandSystem, SpellsSystem, PerkSystem, AurasSystem, DamageSystem,
    HealSystem, SquadSystem, SquadMotorSystem, SquadBlackboardSetterSystem, SquadMovementIntersectionSystem,
    TroopPositionSystem, TroopMemorySystem, UnitMotorSystem, UnitAttackSystem, UnitBlackboardSetterSystem,
    UnitFormationSpeedControlSystem, DeathSystem, SquadDeathSystem, CommanderSystem,
    BodyBlackboardSetterSystem, ArmyDefeatSystem, CardEfficiencySystem, ProjectileSystem,
    BallisticProjectileMovementSystem, RollingProjectileSystem, StraightProjectileSystem, HeightControlSystem,
    FlagCaptureBattleModeSystem, WinPointsBattleModeSystem, WinPointsDeterminingWinnerSystem,
    FlagPointsBattleModeSystem, EndlessDeckBattleModeSystem, EndlessDeckDeterminingWinnerSystem,
    AutoBattleBattleModeSystem, BerserkSpellSystem, FireballSpellSystem, LightningSpellSystem,
    MeteorShowerSpellSystem, PoisonSpellSystem, FearSpellSystem, ChainLightningSpellSystem,
    TrapDamageSpellSystem, TrapsSystem, TrapDamageSystem, ChargePerkSystem, FirstStrikePerkSystem,
    LastStrikePerkSystem, ImmunityToMagicPerkSystem, LimitedShellsPerkSystem, ArmorPiercingPerkSystem,
    ShotThroughPerkSystem, ShieldPerkSystem, StunPerkSystem, AuraSpawnPerkSystem, CollisionPerkSystem,
    ArrowProofPerkSystem, ArrowProofDefenseModePerkSystem, FlagSpeedPerkSystem, DamageGrowthPerkSystem,
    MatryoshkaPerkSystem, InvisibilityPerkSystem, DoubleShotPerkSystem, RoshamboPerkSystem,
    HitSpeedPerkSystem, AccelerationAtStartPerkSystem, HitSpeedAfterBreakingShieldPerkSystem,
    ChargeFirstStrikePerkSystem, DamageIncreaseAfterDeathUnitPerkSystem, FirstStrikeAfterChargePerkSystem,
    FirstHitKillAfterChargePerkSystem, ShieldBreakerPerkSystem, ShootingAtDistanceDiscomfortPerkSystem,
    SectorMeleeAttackPerkSystem, ReinforcedArmorPerkSystem, AttackSpeedAfterDeathAllyPerkSystem,
    SlowdownProjectilePerkSystem, AcceleratedRetreatPerkSystem, InstantRechargePerkSystem,
    IgnoreMagicDamagePerkSystem, ArmorBoostWhenAuraActivePerkSystem, DodgingArrowsPerkSystem,
    IncreasedDamageEachNextAttackPerkSystem, AccelerationAfterTakeDamagePerkSystem, IgnoreSlowdownPerkSystem,
    DamageIncreaseAfterDestructionEnemyPerkSystem, TagForCollisionPerkSystem, StunFirstStrikePerkSystem,
    CriticalHitAuraSystem, HawkEyeAuraSystem, HealAuraSystem, MoveAndAttackSpeedChangeAuraSystem,
    PoisonAuraSystem, SlowAndDoTAuraSystem, HidingAuraSystem, TroopHidingSystem>;

// Id of a system class: its own Id, or the place given to a system of the kit.
template <class T>
constexpr SystemId IdOf() {
    if constexpr (requires { T::Id; }) {
        return T::Id;
    } else if constexpr (std::is_same_v<T, SimKit::SimCullingSystem>) {
        return SystemId::SimCullingSystem;
    } else if constexpr (std::is_same_v<T, SimKit::EntityTemplateSystem>) {
        return SystemId::EntityTemplateSystem;
    } else if constexpr (std::is_same_v<T, SimKit::SimPhysicsSystem>) {
        return SystemId::SimPhysicsSystem;
    } else if constexpr (std::is_same_v<T, SimKit::SimNavigationSystem>) {
        return SystemId::SimNavigationSystem;
    } else if constexpr (std::is_same_v<T, BotAI::AiAgentSystem>) {
        return SystemId::AiAgentSystem;
    } else if constexpr (std::is_same_v<T, BotAI::AiDebuggerSystem>) {
        return SystemId::AiDebuggerSystem;
    } else {
        static_assert(sizeof(T) == 0, "a system of the list without a SystemId");
    }
}

template <class... Ts, size_t... I>
constexpr bool IdsMatchPositions(SystemTypeList<Ts...>, std::index_sequence<I...>) {
    return ((RuntimeIndexOf(IdOf<Ts>()) == static_cast<int32_t>(I)) && ...);
}

static_assert(BattleSystemTypes::Size == static_cast<size_t>(BattleSystemCount),
              "the battle has 120 systems");
static_assert(IdsMatchPositions(BattleSystemTypes{}, std::make_index_sequence<BattleSystemTypes::Size>{}),
              "every system stands at the position of its SystemId");

template <class... Ts>
std::vector<std::unique_ptr<SimKit::SimulationSystem>> Make(SystemTypeList<Ts...>) {
    std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
    systems.reserve(sizeof...(Ts));
    (systems.push_back(std::make_unique<Ts>()), ...);
    return systems;
}

}  // namespace

std::vector<std::unique_ptr<SimKit::SimulationSystem>> SystemSetup::CreateSystems(
    const RuntimeConfig& /*runtimeConfig*/, const SimKit::SimulationConfig& /*simulationConfig*/) {
    return Make(BattleSystemTypes{});
}

}  // namespace Halvrek::Systems
