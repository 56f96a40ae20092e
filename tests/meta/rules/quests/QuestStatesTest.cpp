// Quest settings: the state class of each kind, event codes and lookups (the states and the quests
// model are in QuestStatesModelTest.cpp, the shared quest helpers in QuestUtilsTest.cpp).
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "tests/meta/rules/quests/QuestFixture.h"
#include "tests/meta/rules/quests/QuestStateChecks.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestTesting;

TEST(QuestSettingsTest, EveryKindCreatesAZeroStateOfItsOwnClass) {
    // The name given is compared twice: with the Name of the kind's state type, and, behind the
    // namespace prefix, with the dynamic type of the object that type creates. A fatal assertion
    // in the helper leaves just the helper, so the remaining kinds are still checked.
    ExpectStateOf<Q::AddFriendQuestSettings>("AddFriendQuestState");
    ExpectStateOf<Q::CaptureOpponentsFlagQuestSettings>("CaptureOpponentsFlagQuestState");
    ExpectStateOf<Q::DefeatAnyUnitsQuestSettings>("DefeatAnyUnitsQuestState");
    ExpectStateOf<Q::DefeatSquadQuestSettings>("DefeatSquadQuestState");
    // The spelling "Whit" is part of both class names, so the string has to keep it.
    ExpectStateOf<Q::DefeatUnitsWhitCardTypeQuestSettings>("DefeatUnitsWhitCardTypeQuestState");
    ExpectStateOf<Q::FlagCaptureQuestSettings>("FlagCaptureQuestState");
    ExpectStateOf<Q::MakeCardUpgradeQuestSettings>("MakeCardUpgradeQuestState");
    ExpectStateOf<Q::OpenChestQuestSettings>("OpenChestQuestState");
    ExpectStateOf<Q::PlayBattleQuestSettings>("PlayBattleQuestState");
    ExpectStateOf<Q::PlayCardWithCardTypeQuestSettings>("PlayCardWithCardTypeQuestState");
    ExpectStateOf<Q::PlayInBattleModeQuestSettings>("PlayInBattleModeQuestState");
    ExpectStateOf<Q::PlaySquadQuestSettings>("PlaySquadQuestState");
    ExpectStateOf<Q::SpendGemsQuestSettings>("SpendGemsQuestState");
    ExpectStateOf<Q::SpendGoldQuestSettings>("SpendGoldQuestState");
    ExpectStateOf<Q::WatchAdsQuestSettings>("WatchAdsQuestState");
    ExpectStateOf<Q::WinBattleQuestSettings>("WinBattleQuestState");
    ExpectStateOf<Q::WinBattleWithCardQuestSettings>("WinBattleWithCardQuestState");
    ExpectStateOf<Q::WinBeforeTimeRunsOutQuestSettings>("WinBeforeTimeRunsOutQuestState");
    ExpectStateOf<Q::WinByCapturingAllFlagsQuestSettings>("WinByCapturingAllFlagsQuestState");
    ExpectStateOf<Q::WinByDefeatingAllEnemySquadsQuestSettings>("WinByDefeatingAllEnemySquadsQuestState");
    ExpectStateOf<Q::WinByEarningPointsQuestSettings>("WinByEarningPointsQuestState");
    ExpectStateOf<Q::WinInBattleLocationQuestSettings>("WinInBattleLocationQuestState");
    ExpectStateOf<Q::WinInBattleModeQuestSettings>("WinInBattleModeQuestState");
    // The base settings have no state class, so code that creates states from a kind has to expect
    // null.
    EXPECT_EQ(Q::BaseQuestSettings{}.GetQuestStateType(), nullptr);
}

TEST(QuestSettingsTest, BattleModeKindsNameTheirModeAsEventCode) {
    Q::PlayInBattleModeQuestSettings play;
    // A mode with a name gives that name as the event code.
    play.BattleMode = BattleMode::KingOfTheHill;
    EXPECT_EQ(play.GetSpecialEventCode(), "KingOfTheHill");
    Q::WinInBattleModeQuestSettings win;
    // 17 has no name in the enum, so the code falls back to the decimal number as text.
    win.BattleMode = static_cast<BattleMode>(17);
    EXPECT_EQ(win.GetSpecialEventCode(), "17");
    EXPECT_EQ(Q::BaseQuestSettings{}.GetSpecialEventCode(), "");
}

TEST(QuestSettingsTest, LookupTakesTheFirstEntryOfACode) {
    QS::QuestsSettings catalogue;
    const Q::BaseQuestSettings* found = nullptr;
    // The optional list is still unset at this point; the lookup reports failure and does not
    // dereference it.
    EXPECT_FALSE(catalogue.TryGetQuest("a", found));  // no catalogue at all
    catalogue.Quests.emplace();
    catalogue.Quests->push_back(Entry<Q::WinBattleQuestSettings>("a"));
    // Shares the code "a" with the entry before it but has another kind, so KindName shows which
    // of the two was found.
    catalogue.Quests->push_back(Entry<Q::PlayBattleQuestSettings>("a"));
    catalogue.Quests->push_back(Entry<Q::OpenChestQuestSettings>("b"));
    ASSERT_TRUE(catalogue.TryGetQuest("a", found));
    EXPECT_EQ(found->KindName(), "WinBattleQuestSettings");
    ASSERT_TRUE(catalogue.TryGetQuest("b", found));
    EXPECT_EQ(found->KindName(), "OpenChestQuestSettings");
    // Codes are case sensitive: "A" does not match "a". The pointer still holds the entry of "b"
    // from the last lookup, so the null below proves that a miss resets it.
    EXPECT_FALSE(catalogue.TryGetQuest("A", found));
    EXPECT_EQ(found, nullptr);
}
