#pragma once
// Makes the battle, map, meta and prototype settings classes loadable by a BattleContent (kept apart from BattleContent.cpp so that
// file does not grow).
namespace Halvrek::Systems {

class BattleContent;

void RegisterBattleSettingsClasses(BattleContent& content);

}  // namespace Halvrek::Systems
