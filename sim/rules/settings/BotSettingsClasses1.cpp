/*
 * Holds the entry point that registers the bot settings classes by running three parts in order,
 * and the first of those parts. Everything goes into the BattleContent passed in.
 */
#include "sim/rules/settings/BotSettingsClasses.h"

#include "platform/botai/BlackboardInitializer.h"
#include "platform/botai/StateMachineGraph.h"
#include "sim/rules/settings/AISettings.h"
#include "sim/rules/settings/BattleContentRegistration.h"
#include "sim/rules/settings/BotActionsPreset.h"
#include "sim/rules/settings/BotBattleSettings.h"
#include "sim/rules/settings/ControlPointBotActionSettings.h"
#include "sim/rules/settings/SquadDestructionBotActionSettings.h"

namespace Halvrek::Systems {

// Callers need only this function; a further part would have to be called here to take effect.
void RegisterBotSettingsClasses(BattleContent& content) {
    RegisterBotSettingsClasses1(content);
    RegisterBotSettingsClasses2(content);
    RegisterBotSettingsClasses3(content);
}

void RegisterBotSettingsClasses1(BattleContent& content) {
    content.RegisterClass<AISettings>();
    content.RegisterClass<BotActionsPreset>();
    content.RegisterClass<BotBattleSettings>();
}

}  // namespace Halvrek::Systems
