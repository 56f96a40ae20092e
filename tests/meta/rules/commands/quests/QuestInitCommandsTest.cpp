// The first quests of a new player, through the production table, each replayed the way the server
// approves it (same hash).
#include <gmock/gmock-matchers.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/meta/rules/commands/quests/QuestCommandKit.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestCommandTesting;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

TEST(InitQuestsCommandTest, BuildsCalendarPoolsAndTheFirstQuests) {
    QuestPlayer p;
    const DateTime now = Utc(2024, 3, 1, 10);  // 28 days before the season's end less 10 hours
    p.Run<QC::InitQuestsCommand>(now);
    const auto& planner = p.Planner();
    ASSERT_EQ(planner.seasonQuestCalendar->size(), 14u);
    EXPECT_EQ((*planner.seasonQuestCalendar)[0]->Date, now);
    EXPECT_EQ((*planner.seasonQuestCalendar)[13]->Date, now.AddDays(26));
    ASSERT_EQ(planner.questPoolContainer->questPools->size(), 2u);
    EXPECT_EQ((*planner.questPoolContainer->questPools)[0]->questPoolType, Quests::QuestPoolType::Daily);
    EXPECT_EQ((*planner.questPoolContainer->questPools)[1]->questType, QuestType::Season);

    // Presets of the season: only the drawable daily one ("s1" is a season quest), given as it is.
    EXPECT_THAT(Listed(planner.dailyQuests), ElementsAre("d2*"));
    EXPECT_EQ((*planner.dailyQuests)[0], (*p.settings.QuestsSettings->PresetQuests->FirstDailyQuests)[0]);
    EXPECT_THAT(*planner.releasedPresetDailyQuestForSeason, ElementsAre(3));
    EXPECT_EQ(planner.dailyQuestStartDate, now);
    // Tomorrow's plan: two free slots and one war-pass slot, none of them in use today.
    EXPECT_EQ(planner.plannedDailyQuests->Date, now.AddDays(1));
    const auto tomorrow = Listed(planner.plannedDailyQuests->PlannedQuests);
    ASSERT_EQ(tomorrow.size(), 3u);
    EXPECT_THAT(tomorrow, Not(Contains("d2")));
    EXPECT_THAT(tomorrow, Not(Contains("d2*")));
    EXPECT_EQ(tomorrow[2].back(), '*');

    // Specials: the guaranteed one, then one war-pass and two free draws among x1..x3.
    const auto special = Listed(planner.specialQuests);
    ASSERT_EQ(special.size(), 4u);
    EXPECT_EQ(special[0], "g1");
    EXPECT_TRUE(special[1] == "x1*" || special[1] == "x3*") << special[1];
    EXPECT_THAT(*planner.usedDisposableQuests, ElementsAre("g1"));

    // King of the Hill waits on 1 March: its quests are planned for 2 March, war pass first.
    EXPECT_TRUE(planner.eventQuests->empty());
    EXPECT_EQ(planner.plannedEventQuests->Date, Utc(2024, 3, 2));
    EXPECT_THAT(Listed(planner.plannedEventQuests->PlannedQuests), ElementsAre("e1*", "e2", "e3*"));

    // One state per current quest.
    EXPECT_EQ(p.States().size(), 5u);
    EXPECT_NE(p.model.questsModel->GetQuestState<Quests::PlayBattleQuestState>("d2"), nullptr);
    EXPECT_TRUE(p.model.questsModel->GetQuestState<Quests::PlayBattleQuestState>("d2")->IsWarpass);
}

TEST(InitQuestsCommandTest, SecondRunOnTheSameDayDrawsNoDailyQuests) {
    QuestPlayer p;
    p.Run<QC::InitQuestsCommand>(Utc(2024, 3, 2, 9));
    const auto daily = Listed(p.Planner().dailyQuests);
    const auto special = Listed(p.Planner().specialQuests);
    const auto planned = Listed(p.Planner().plannedDailyQuests->PlannedQuests);
    // The event runs on 2 March: its quests are current and alternate within the group.
    const auto events = Listed(p.Planner().eventQuests);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_NE(events[0].back() == '*', events[1].back() == '*');
    EXPECT_EQ(events[0].back() == '*', events[2].back() == '*');

    p.Run<QC::InitQuestsCommand>(Utc(2024, 3, 2, 20));
    EXPECT_EQ(Listed(p.Planner().dailyQuests), daily);
    EXPECT_EQ(Listed(p.Planner().specialQuests), special);
    EXPECT_EQ(Listed(p.Planner().plannedDailyQuests->PlannedQuests), planned);
    EXPECT_EQ(p.Planner().dailyQuestStartDate, Utc(2024, 3, 2, 9));
    EXPECT_EQ(p.Planner().questPoolContainer->questPools->size(), 2u);
}
