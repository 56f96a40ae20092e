#pragma once
// Makes the unit and building card settings classes (and the card groups) loadable by a BattleContent (kept apart from BattleContent.cpp so that
// file does not grow).
namespace Halvrek::Systems {

class BattleContent;

void RegisterCardSettingsClasses(BattleContent& content);

}  // namespace Halvrek::Systems
