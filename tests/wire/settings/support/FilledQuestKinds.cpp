// The filled quest kinds from SpendGems to WinInBattleMode, apart from the first half in FilledQuests.cpp.
#include "tests/wire/settings/SettingsWireSupport.h"

#include "meta/rules/quests/QuestSettingsKinds.h"

namespace Halvrek::SettingsWireTesting {

// Appends eleven quest kinds to the caller's list, one filled entry each, in the order the tuple
// names them. Entries already in the list stay in front.
void Filler::FillQuestsSecondHalf(
    std::vector<Wire::Polymorphic<SharedLogic::GameSettingsModels::Quest::BaseQuestSettings>>& list) {
    namespace Q = SharedLogic::GameSettingsModels::Quest;
    // The tuple pointer is null and never read; it only lets the lambda deduce K. The comma fold
    // runs left to right, so reordering the tuple reorders the list.
    [&]<class... K>(std::tuple<K...>*) { (list.push_back(Make<K>()), ...); }(
        static_cast<std::tuple<Q::SpendGemsQuestSettings, Q::SpendGoldQuestSettings, Q::WatchAdsQuestSettings,
                               Q::WinBattleQuestSettings, Q::WinBattleWithCardQuestSettings,
                               Q::WinBeforeTimeRunsOutQuestSettings, Q::WinByCapturingAllFlagsQuestSettings,
                               Q::WinByDefeatingAllEnemySquadsQuestSettings, Q::WinByEarningPointsQuestSettings,
                               Q::WinInBattleLocationQuestSettings, Q::WinInBattleModeQuestSettings>*>(nullptr));
}

}  // namespace Halvrek::SettingsWireTesting
