/*
 * Registers the bot settings classes with a BattleContent, which makes assets of those classes
 * loadable. One function makes one RegisterClass call per class, in alphabetical order, and keeps
 * no state of its own.
 */
#include "sim/rules/settings/BotSettingsClasses.h"

#include "platform/botai/BlackboardInitializer.h"
#include "platform/botai/StateMachineGraph.h"
#include "sim/rules/settings/AISettings.h"
#include "sim/rules/settings/BattleContentRegistration.h"
#include "sim/rules/settings/BotActionsPreset.h"
#include "sim/rules/settings/BotBattleSettings.h"
#include "sim/rules/settings/BotCardsSettings.h"
#include "sim/rules/settings/BotEmojiReactionSettings.h"
#include "sim/rules/settings/BotEmojisSettings.h"
#include "sim/rules/settings/BotMapSettings.h"
#include "sim/rules/settings/BotStaticDecksSettings.h"
#include "sim/rules/settings/ControlPointBotActionSettings.h"
#include "sim/rules/settings/SquadDestructionBotActionSettings.h"

namespace Halvrek::Systems {

// RegisterClass takes the class as a template argument and no object, so each class named here
// needs its header included above. A new bot settings class needs both its include and a line in
// this list.
void RegisterBotSettingsClasses(BattleContent& content) {
    content.RegisterClass<AISettings>();
    content.RegisterClass<BotActionsPreset>();
    content.RegisterClass<BotBattleSettings>();
    content.RegisterClass<BotCardsSettings>();
    content.RegisterClass<BotEmojiReactionSettings>();
    content.RegisterClass<BotEmojisSettings>();
    content.RegisterClass<BotMapSettings>();
    content.RegisterClass<BotStaticDecksSettings>();
    content.RegisterClass<ControlPointBotActionSettings>();
    content.RegisterClass<SquadDestructionBotActionSettings>();
}

}  // namespace Halvrek::Systems
