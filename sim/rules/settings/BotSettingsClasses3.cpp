/*
 * Last part of the bot settings registration: map settings, static decks and the two bot action
 * settings. RegisterBotSettingsClasses calls it after the other two, so its classes are the last
 * of the group to be registered.
 */
#include "sim/rules/settings/BotSettingsClasses.h"

#include "sim/rules/settings/BattleContentRegistration.h"
#include "sim/rules/settings/BotActionsPreset.h"
#include "sim/rules/settings/BotMapSettings.h"
#include "sim/rules/settings/BotStaticDecksSettings.h"
#include "sim/rules/settings/ControlPointBotActionSettings.h"
#include "sim/rules/settings/SquadDestructionBotActionSettings.h"

namespace Halvrek::Systems {

void RegisterBotSettingsClasses3(BattleContent& content) {
    content.RegisterClass<BotMapSettings>();
    content.RegisterClass<BotStaticDecksSettings>();
    content.RegisterClass<ControlPointBotActionSettings>();
    content.RegisterClass<SquadDestructionBotActionSettings>();
}

}  // namespace Halvrek::Systems
