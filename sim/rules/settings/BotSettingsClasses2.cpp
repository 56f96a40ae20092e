/*
 * Second part of the bot settings registration, covering cards, emoji reactions and emojis; it is
 * reached through RegisterBotSettingsClasses, which hands over the same BattleContent.
 */
#include "sim/rules/settings/BotSettingsClasses.h"

#include "sim/rules/settings/BattleContentRegistration.h"
#include "sim/rules/settings/BotCardsSettings.h"
#include "sim/rules/settings/BotEmojiReactionSettings.h"
#include "sim/rules/settings/BotEmojisSettings.h"

namespace Halvrek::Systems {

void RegisterBotSettingsClasses2(BattleContent& content) {
    content.RegisterClass<BotCardsSettings>();
    content.RegisterClass<BotEmojiReactionSettings>();
    content.RegisterClass<BotEmojisSettings>();
}

}  // namespace Halvrek::Systems
