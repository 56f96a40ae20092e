/*
 * Makes the middle run of the battle's system list, 44 systems at positions 32 to 75. It covers
 * movement, attack and death, then projectiles, battle modes, spells and traps, and ends with the
 * first of the perk systems. The perk systems go on in the next run, so the border between the two
 * is one of position and not of subject.
 */
#include "sim/setup/SystemSetupParts.h"

#include "sim/combat/damage/DeathSystem.h"
#include "sim/combat/damage/UnitAttackSystem.h"
#include "sim/combat/perks/ArmorPiercingPerkSystem.h"
#include "sim/combat/perks/ChargePerkSystem.h"
#include "sim/combat/perks/FirstStrikePerkSystem.h"
#include "sim/combat/perks/ImmunityToMagicPerkSystem.h"
#include "sim/combat/perks/LastStrikePerkSystem.h"
#include "sim/combat/perks/LimitedShellsPerkSystem.h"
#include "sim/combat/perks/ShotThroughPerkSystem.h"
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
#include "sim/combat/spells/TrapDamageSpellSystem.h"
#include "sim/combat/traps/TrapDamageSystem.h"
#include "sim/combat/traps/TrapsSystem.h"
#include "sim/rules/armies/ArmyDefeatSystem.h"
#include "sim/rules/armies/CardEfficiencySystem.h"
#include "sim/rules/battle/AutoBattleBattleModeSystem.h"
#include "sim/rules/battle/EndlessDeckBattleModeSystem.h"
#include "sim/rules/battle/EndlessDeckDeterminingWinnerSystem.h"
#include "sim/rules/battle/FlagCaptureBattleModeSystem.h"
#include "sim/rules/battle/FlagPointsBattleModeSystem.h"
#include "sim/rules/battle/WinPointsBattleModeSystem.h"
#include "sim/rules/battle/WinPointsDeterminingWinnerSystem.h"
#include "sim/rules/squads/BodyBlackboardSetterSystem.h"
#include "sim/rules/squads/CommanderSystem.h"
#include "sim/rules/squads/HeightControlSystem.h"
#include "sim/rules/squads/SquadBlackboardSetterSystem.h"
#include "sim/rules/squads/SquadDeathSystem.h"
#include "sim/rules/squads/SquadMotorSystem.h"
#include "sim/rules/squads/SquadMovementIntersectionSystem.h"
#include "sim/rules/squads/TroopMemorySystem.h"
#include "sim/rules/squads/TroopPositionSystem.h"
#include "sim/rules/squads/UnitBlackboardSetterSystem.h"
#include "sim/rules/squads/UnitFormationSpeedControlSystem.h"
#include "sim/rules/squads/UnitMotorSystem.h"

namespace Halvrek::Systems::SystemSetupParts {

// Expects the 32 systems of the first run to be in the list already. Called earlier or twice it
// would still compile and append, but the systems would then stand at places other than those of
// their ids.
void Append32To75(SystemList& systems) {
    // The position of a class is 32 plus its place here, counted from zero: UnitAttackSystem has
    // six classes before it, so its id must have runtime index 38. Swapping two names fails the
    // position check. Adding a name fails the count, since 45 classes do not match 76 - 32 = 44;
    // the borders in SystemSetupParts.h, the SystemIds and their count then have to move together.
    Append<Begin32To75, Begin76To119,
           SquadMotorSystem, SquadBlackboardSetterSystem, SquadMovementIntersectionSystem, TroopPositionSystem,
           TroopMemorySystem, UnitMotorSystem, UnitAttackSystem, UnitBlackboardSetterSystem,
           UnitFormationSpeedControlSystem, DeathSystem, SquadDeathSystem, CommanderSystem,
           BodyBlackboardSetterSystem, ArmyDefeatSystem, CardEfficiencySystem, ProjectileSystem,
           BallisticProjectileMovementSystem, RollingProjectileSystem, StraightProjectileSystem,
           HeightControlSystem, FlagCaptureBattleModeSystem, WinPointsBattleModeSystem,
           WinPointsDeterminingWinnerSystem, FlagPointsBattleModeSystem, EndlessDeckBattleModeSystem,
           EndlessDeckDeterminingWinnerSystem, AutoBattleBattleModeSystem, BerserkSpellSystem, FireballSpellSystem,
           LightningSpellSystem, MeteorShowerSpellSystem, PoisonSpellSystem, FearSpellSystem,
           ChainLightningSpellSystem, TrapDamageSpellSystem, TrapsSystem, TrapDamageSystem, ChargePerkSystem,
           FirstStrikePerkSystem, LastStrikePerkSystem, ImmunityToMagicPerkSystem, LimitedShellsPerkSystem,
           ArmorPiercingPerkSystem, ShotThroughPerkSystem>(systems);
}

}  // namespace Halvrek::Systems::SystemSetupParts
