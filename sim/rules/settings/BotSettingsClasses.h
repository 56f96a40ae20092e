#pragma once
// Makes the computer opponent's settings classes loadable by a BattleContent (kept apart from
// BattleContent.cpp so that file does not grow).
namespace Halvrek::Systems {

class BattleContent;

void RegisterBotSettingsClasses(BattleContent& content);

}  // namespace Halvrek::Systems
