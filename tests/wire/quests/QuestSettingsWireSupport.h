/*
 * Supplies the sample objects and expected byte texts that the quest-settings tests compare. The
 * friend quest exists twice, as an object and as hand-written bytes, and the container embeds the
 * object, so a change to one has to be carried to the others. Key names stand in quotes, so these
 * texts go through W rather than Hex.
 */
#pragma once
// The worked quest kind and catalogue container of the quest-settings wire tests.
#include <string>
#include <string_view>
#include <vector>

#include "meta/rules/quests/QuestSettingsKinds.h"
#include "meta/rules/quests/QuestsSettings.h"

namespace Halvrek::QuestWireTesting {

// An array of two: the id 27 as an int32, then a map of eight keys. Tokens is 150, over 127, and
// so takes two bytes (CC 96).
inline const char* kFriendHex =
    "92 D2 00 00 00 1B 88 A5 'Count' 03 A4 'Code' A2 'Q7' A9 'QuestType' 00 AC 'CanBeWarpass' C3"
    " AA 'Guaranteed' C2 AA 'Disposable' C2 A8 'PoolType' 02 A6 'Tokens' CC 96";

inline SharedLogic::GameSettingsModels::Quest::AddFriendQuestSettings Friend() {
    SharedLogic::GameSettingsModels::Quest::AddFriendQuestSettings k;
    k.Count = 3;
    k.Code = "Q7";
    k.CanBeWarpass = true;
    k.PoolType = 2;
    k.Tokens = 150;
    return k;
}

// The 276-byte container of the worked example.
inline SharedLogic::Source::GameSettings::QuestsSettings::QuestsSettings Container() {
    SharedLogic::Source::GameSettings::QuestsSettings::QuestsSettings s;
    s.Quests.emplace().push_back(SharedLogic::GameSettingsModels::Quest::QuestSettingsRef(Friend()));
    // FirstSeasonQuests is made present but empty and FirstDailyQuests is left null, so the
    // container shows both 90 and C0.
    s.PresetQuests.Emplace().FirstSeasonQuests.emplace();
    auto& daily = s.QuestsCountSettings.Emplace().dailyQuestsCount.Emplace();
    daily.freeQuestsPoolTypes = std::vector<int32_t>{1, 2};
    daily.warpassQuestsPoolTypes = std::vector<int32_t>{3};
    return s;
}

// The map of a quest with default members except Count, whose encoded bytes the caller passes in
// to test different integer forms.
inline std::string Body(std::string_view countHex) {
    return "88 A5 'Count' " + std::string(countHex) +
           " A4 'Code' C0 A9 'QuestType' 00 AC 'CanBeWarpass' C2 AA 'Guaranteed' C2 AA 'Disposable' C2"
           " A8 'PoolType' 00 A6 'Tokens' 00";
}

}  // namespace Halvrek::QuestWireTesting
