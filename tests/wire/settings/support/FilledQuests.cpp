// The filled quest settings: one entry of every quest kind, the second half of the kinds in
// FilledQuestKinds.cpp.
#include "tests/wire/settings/SettingsWireSupport.h"

#include "meta/rules/quests/QuestSettingsKinds.h"

namespace Halvrek::SettingsWireTesting {

// Builds the filled quest settings through MakeFilled and supplies the list of quest entries. The
// list is put together by two helpers that append to the same vector, so their call order fixes
// the order of the entries.
template <>
Quests::QuestsSettings Filler::Make<Quests::QuestsSettings>() {
    return MakeFilled<Quests::QuestsSettings>();
}

// Adds 12 entries and then 11, so an empty list ends with 23. Nothing is cleared first: a second
// call on the same list would leave 46.
void Filler::FillQuests(std::vector<Wire::Polymorphic<SharedLogic::GameSettingsModels::Quest::BaseQuestSettings>>& list) {
    FillQuestsFirstHalf(list);
    FillQuestsSecondHalf(list);
}

void Filler::FillQuestsFirstHalf(
    std::vector<Wire::Polymorphic<SharedLogic::GameSettingsModels::Quest::BaseQuestSettings>>& list) {
    namespace Q = SharedLogic::GameSettingsModels::Quest;
    // A new quest kind goes into one of the two tuples only; naming it in both would append it
    // twice.
    [&]<class... K>(std::tuple<K...>*) { (list.push_back(Make<K>()), ...); }(
        static_cast<std::tuple<Q::AddFriendQuestSettings, Q::CaptureOpponentsFlagQuestSettings,
                               Q::DefeatAnyUnitsQuestSettings, Q::DefeatSquadQuestSettings,
                               Q::DefeatUnitsWhitCardTypeQuestSettings, Q::FlagCaptureQuestSettings,
                               Q::MakeCardUpgradeQuestSettings, Q::OpenChestQuestSettings,
                               Q::PlayBattleQuestSettings, Q::PlayCardWithCardTypeQuestSettings,
                               Q::PlayInBattleModeQuestSettings, Q::PlaySquadQuestSettings>*>(nullptr));
}

}  // namespace Halvrek::SettingsWireTesting
