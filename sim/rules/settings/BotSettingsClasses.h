#pragma once
// Makes the computer opponent's settings classes loadable by a BattleContent (kept apart from
// BattleContent.cpp so that file does not grow), in three parts (BotSettingsClasses1-3.cpp): every
// class compiles its own field reader and reference walk.
namespace Halvrek::Systems {

class BattleContent;

// The three parts below, in this order.
void RegisterBotSettingsClasses(BattleContent& content);

void RegisterBotSettingsClasses1(BattleContent& content);
void RegisterBotSettingsClasses2(BattleContent& content);
void RegisterBotSettingsClasses3(BattleContent& content);

}  // namespace Halvrek::Systems
