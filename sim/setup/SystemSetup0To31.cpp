/*
 * Makes the opening run of the battle's system list, positions 0 to 31 counted from zero. The
 * order of the class names below is the order in the list, and Append compares it with the
 * SystemIds while compiling. The full class headers are needed because make_unique constructs each
 * system, for which a forward declaration is not enough.
 */
#include "sim/setup/SystemSetupParts.h"

#include "platform/botai/AiAgentSystem.h"
#include "platform/botai/AiDebuggerSystem.h"
#include "platform/simkit/EntityTemplateSystem.h"
#include "platform/simkit/SimCullingSystem.h"
#include "platform/simkit/nav/SimNavigationSystem.h"
#include "platform/simkit/nav/SimPhysicsSystem.h"
#include "sim/ai/BotEmojiSystem.h"
#include "sim/ai/BotSystem.h"
#include "sim/ai/BotUtilityAISystem.h"
#include "sim/combat/auras/AurasSystem.h"
#include "sim/combat/damage/DamageSystem.h"
#include "sim/combat/damage/HealSystem.h"
#include "sim/combat/perks/PerkSystem.h"
#include "sim/combat/spells/SpellsSystem.h"
#include "sim/rules/armies/ArmySpawnSystem.h"
#include "sim/rules/armies/BattleObjectsSpawnSystem.h"
#include "sim/rules/armies/EndlessHandSystem.h"
#include "sim/rules/armies/LimitedHandSystem.h"
#include "sim/rules/armies/ManaSystem.h"
#include "sim/rules/battle/BattleControllerSystem.h"
#include "sim/rules/battle/BattlePauseSystem.h"
#include "sim/rules/battle/CommandSystem.h"
#include "sim/rules/battle/FlagSystem.h"
#include "sim/rules/battle/TimeSystem.h"
#include "sim/rules/squads/CommanderHFSMUpdaterSystem.h"
#include "sim/rules/squads/HFSMInitializerSystem.h"
#include "sim/rules/squads/HeightControlQuerySystem.h"
#include "sim/rules/squads/SquadHFSMUpdaterSystem.h"
#include "sim/rules/squads/SquadSystem.h"
#include "sim/rules/squads/TowerHFSMUpdaterSystem.h"
#include "sim/rules/squads/UnitHFSMUpdaterSystem.h"
#include "sim/rules/tutorial/TutorialSystem.h"

namespace Halvrek::Systems::SystemSetupParts {

// Has to run first, on an empty list: the check compares the ids with the template arguments and
// does not look at the size of the list it is given.
void Append0To31(SystemList& systems) {
    // Begin is 0, so a class's place among the arguments is its position: TimeSystem has five
    // classes before it and must have runtime index 5, and SquadSystem closes the run at 31.
    Append<0, Begin32To75,
           SimKit::SimCullingSystem, HeightControlQuerySystem, SimKit::SimPhysicsSystem,
           SimKit::SimNavigationSystem, SimKit::EntityTemplateSystem, TimeSystem, BattlePauseSystem, CommandSystem,
           BotAI::AiAgentSystem, BotAI::AiDebuggerSystem, TutorialSystem, BattleObjectsSpawnSystem,
           ArmySpawnSystem, FlagSystem, BotSystem, BotEmojiSystem, BotUtilityAISystem, HFSMInitializerSystem,
           TowerHFSMUpdaterSystem, CommanderHFSMUpdaterSystem, SquadHFSMUpdaterSystem, UnitHFSMUpdaterSystem,
           BattleControllerSystem, ManaSystem, LimitedHandSystem, EndlessHandSystem, SpellsSystem, PerkSystem,
           AurasSystem, DamageSystem, HealSystem, SquadSystem>(systems);
}

}  // namespace Halvrek::Systems::SystemSetupParts
