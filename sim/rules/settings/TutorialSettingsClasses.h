#pragma once
// Makes the tutorial settings and step classes loadable by a BattleContent (kept apart from
// BattleContent.cpp so that file does not grow).
namespace Halvrek::Systems {

class BattleContent;

void RegisterTutorialSettingsClasses(BattleContent& content);

}  // namespace Halvrek::Systems
