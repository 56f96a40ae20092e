#pragma once
// Makes the spell card settings classes loadable by a BattleContent (kept apart from
// BattleContent.cpp so that file does not grow), in two parts (SpellCardSettingsClasses1-2.cpp):
// every class compiles its own field reader and reference walk.
namespace Halvrek::Systems {

class BattleContent;

void RegisterSpellCardSettingsClasses1(BattleContent& content);
void RegisterSpellCardSettingsClasses2(BattleContent& content);

}  // namespace Halvrek::Systems
