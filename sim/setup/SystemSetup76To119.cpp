/*
 * Makes the closing run of the battle's system list, 44 systems at positions 76 to 119. It carries
 * on the perk systems begun in the run before, follows them with the aura systems and ends with
 * TroopHidingSystem. As in the other runs, the order of the names is the order in which the
 * systems tick and receive signals, so it is part of how a battle plays out and not a matter of
 * taste.
 */
#include "sim/setup/SystemSetupParts.h"

#include "sim/combat/auras/CriticalHitAuraSystem.h"
#include "sim/combat/auras/HawkEyeAuraSystem.h"
#include "sim/combat/auras/HealAuraSystem.h"
#include "sim/combat/auras/HidingAuraSystem.h"
#include "sim/combat/auras/MoveAndAttackSpeedChangeAuraSystem.h"
#include "sim/combat/auras/PoisonAuraSystem.h"
#include "sim/combat/auras/SlowAndDoTAuraSystem.h"
#include "sim/combat/perks/AcceleratedRetreatPerkSystem.h"
#include "sim/combat/perks/AccelerationAfterTakeDamagePerkSystem.h"
#include "sim/combat/perks/AccelerationAtStartPerkSystem.h"
#include "sim/combat/perks/ArmorBoostWhenAuraActivePerkSystem.h"
#include "sim/combat/perks/ArrowProofDefenseModePerkSystem.h"
#include "sim/combat/perks/ArrowProofPerkSystem.h"
#include "sim/combat/perks/AttackSpeedAfterDeathAllyPerkSystem.h"
#include "sim/combat/perks/AuraSpawnPerkSystem.h"
#include "sim/combat/perks/ChargeFirstStrikePerkSystem.h"
#include "sim/combat/perks/CollisionPerkSystem.h"
#include "sim/combat/perks/DamageGrowthPerkSystem.h"
#include "sim/combat/perks/DamageIncreaseAfterDeathUnitPerkSystem.h"
#include "sim/combat/perks/DamageIncreaseAfterDestructionEnemyPerkSystem.h"
#include "sim/combat/perks/DodgingArrowsPerkSystem.h"
#include "sim/combat/perks/DoubleShotPerkSystem.h"
#include "sim/combat/perks/FirstHitKillAfterChargePerkSystem.h"
#include "sim/combat/perks/FirstStrikeAfterChargePerkSystem.h"
#include "sim/combat/perks/FlagSpeedPerkSystem.h"
#include "sim/combat/perks/HitSpeedAfterBreakingShieldPerkSystem.h"
#include "sim/combat/perks/HitSpeedPerkSystem.h"
#include "sim/combat/perks/IgnoreMagicDamagePerkSystem.h"
#include "sim/combat/perks/IgnoreSlowdownPerkSystem.h"
#include "sim/combat/perks/IncreasedDamageEachNextAttackPerkSystem.h"
#include "sim/combat/perks/InstantRechargePerkSystem.h"
#include "sim/combat/perks/InvisibilityPerkSystem.h"
#include "sim/combat/perks/MatryoshkaPerkSystem.h"
#include "sim/combat/perks/ReinforcedArmorPerkSystem.h"
#include "sim/combat/perks/RoshamboPerkSystem.h"
#include "sim/combat/perks/SectorMeleeAttackPerkSystem.h"
#include "sim/combat/perks/ShieldBreakerPerkSystem.h"
#include "sim/combat/perks/ShieldPerkSystem.h"
#include "sim/combat/perks/ShootingAtDistanceDiscomfortPerkSystem.h"
#include "sim/combat/perks/SlowdownProjectilePerkSystem.h"
#include "sim/combat/perks/StunFirstStrikePerkSystem.h"
#include "sim/combat/perks/StunPerkSystem.h"
#include "sim/combat/perks/TagForCollisionPerkSystem.h"
#include "sim/rules/squads/TroopHidingSystem.h"

namespace Halvrek::Systems::SystemSetupParts {

// Has to be called last, when the list holds 76 systems; SystemSetup reserved room for all 120
// beforehand, so appending here does not move the list.
void Append76To119(SystemList& systems) {
    // Positions count on from 76: ShieldPerkSystem is at 76, StunFirstStrikePerkSystem, the last
    // perk system, has 35 classes before it and is at 111, and the auras take 112 to 118.
    // TroopHidingSystem at 119 therefore ticks after both InvisibilityPerkSystem at 85 and
    // HidingAuraSystem at 118. A class put at the end needs a SystemId with runtime index 120 and
    // an End of 121; without them the count or the position check stops the build.
    Append<Begin76To119, End,
           ShieldPerkSystem, StunPerkSystem, AuraSpawnPerkSystem, CollisionPerkSystem, ArrowProofPerkSystem,
           ArrowProofDefenseModePerkSystem, FlagSpeedPerkSystem, DamageGrowthPerkSystem, MatryoshkaPerkSystem,
           InvisibilityPerkSystem, DoubleShotPerkSystem, RoshamboPerkSystem, HitSpeedPerkSystem,
           AccelerationAtStartPerkSystem, HitSpeedAfterBreakingShieldPerkSystem, ChargeFirstStrikePerkSystem,
           DamageIncreaseAfterDeathUnitPerkSystem, FirstStrikeAfterChargePerkSystem,
           FirstHitKillAfterChargePerkSystem, ShieldBreakerPerkSystem, ShootingAtDistanceDiscomfortPerkSystem,
           SectorMeleeAttackPerkSystem, ReinforcedArmorPerkSystem, AttackSpeedAfterDeathAllyPerkSystem,
           SlowdownProjectilePerkSystem, AcceleratedRetreatPerkSystem, InstantRechargePerkSystem,
           IgnoreMagicDamagePerkSystem, ArmorBoostWhenAuraActivePerkSystem, DodgingArrowsPerkSystem,
           IncreasedDamageEachNextAttackPerkSystem, AccelerationAfterTakeDamagePerkSystem,
           IgnoreSlowdownPerkSystem, DamageIncreaseAfterDestructionEnemyPerkSystem, TagForCollisionPerkSystem,
           StunFirstStrikePerkSystem, CriticalHitAuraSystem, HawkEyeAuraSystem, HealAuraSystem,
           MoveAndAttackSpeedChangeAuraSystem, PoisonAuraSystem, SlowAndDoTAuraSystem, HidingAuraSystem,
           TroopHidingSystem>(systems);
}

}  // namespace Halvrek::Systems::SystemSetupParts
