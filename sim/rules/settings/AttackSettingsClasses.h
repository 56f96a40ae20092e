#pragma once
// Makes the attack settings classes loadable by a BattleContent (kept apart from BattleContent.cpp so that
// file does not grow).
namespace Halvrek::Systems {

class BattleContent;

void RegisterAttackSettingsClasses(BattleContent& content);

}  // namespace Halvrek::Systems
