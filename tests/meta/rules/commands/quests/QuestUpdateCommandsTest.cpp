// The quest update, daily generation and wipe commands on a new player, through the production
// table, each replayed the way the server approves it (same hash).
#include <gmock/gmock-matchers.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/meta/rules/commands/quests/QuestCommandKit.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestCommandTesting;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

TEST(UpdateActiveQuestsCommandTest, ReleasesDueSeasonSlotsOnceAndUsesAMidnightPlan) {
    QuestPlayer p;
    p.Run<QC::QuestsGeneratedForNewUserCommand>();
    p.Run<QC::InitQuestsCommand>(Utc(2024, 3, 3, 0));
    // A player generated as new: the calendar starts at the season start, no presets.
    EXPECT_EQ((*p.Planner().seasonQuestCalendar)[0]->Date, Utc(2024, 3, 1));
    EXPECT_TRUE(p.Planner().releasedPresetDailyQuestForSeason->empty());
    EXPECT_EQ(p.Planner().dailyQuests->size(), 3u);
    const auto plan = *p.Planner().plannedDailyQuests->PlannedQuests;

    p.Run<QC::UpdateActiveQuestsCommand>(Utc(2024, 3, 4, 8));
    const auto& calendar = *p.Planner().seasonQuestCalendar;
    // 1 and 3 March are due: both released, the second with the list planned while releasing the first.
    EXPECT_TRUE(calendar[0]->IsRelease);
    EXPECT_TRUE(calendar[1]->IsRelease);
    EXPECT_TRUE(calendar[2]->PlannedQuests->size() <= 2u);
    EXPECT_FALSE(calendar[2]->IsRelease);
    EXPECT_EQ(p.Planner().seasonQuests->size(), 4u);
    // Yesterday's plan was made at midnight, so today's daily quests are exactly that plan.
    ASSERT_EQ(p.Planner().dailyQuests->size(), plan.size());
    for (size_t i = 0; i < plan.size(); ++i) EXPECT_EQ((*p.Planner().dailyQuests)[i], plan[i]);

    const auto seasonBefore = Listed(p.Planner().seasonQuests);
    p.Run<QC::UpdateActiveQuestsCommand>(Utc(2024, 3, 4, 20));
    EXPECT_EQ(Listed(p.Planner().seasonQuests), seasonBefore);
    for (const auto& q : *p.Planner().seasonQuests) EXPECT_TRUE(p.model.questsModel->ContainsQuestState(*q->code));
}

TEST(GenerateDailyQuestsCommandTest, WithoutTimeItRedrawsAndCreatesNoStates) {
    QuestPlayer p;
    p.Run<QC::InitQuestsCommand>(Utc(2024, 3, 1, 10));
    const size_t states = p.States().size();
    p.Run<QC::GenerateDailyQuestsCommand>(Utc(2024, 3, 1), false);
    EXPECT_EQ(p.Planner().dailyQuestStartDate, Utc(2024, 3, 1));
    EXPECT_EQ(p.Planner().dailyQuests->size(), 3u);
    EXPECT_EQ(p.States().size(), states);
    p.Run<QC::GenerateDailyQuestsCommand>(Utc(2024, 3, 1, 12), true);  // same day: nothing
    EXPECT_EQ(p.Planner().dailyQuestStartDate, Utc(2024, 3, 1));
}

TEST(WipeQuestStatesCommandTest, WipesAllButTheEventPlanAndGivenDisposables) {
    QuestPlayer p;
    p.Run<QC::ProvideAccessToQuestsCommand>();
    p.Run<QC::InitQuestsCommand>(Utc(2024, 3, 1, 10));
    p.Run<QC::WipeQuestStatesCommand>();
    auto& planner = p.Planner();
    EXPECT_TRUE(p.States().empty());
    EXPECT_TRUE(planner.questPoolContainer->questPools->empty());
    EXPECT_TRUE(planner.seasonQuestCalendar->empty());
    EXPECT_TRUE(planner.dailyQuests->empty() && planner.specialQuests->empty());
    EXPECT_EQ(planner.dailyQuestStartDate, DateTime::MinValue);
    EXPECT_EQ(planner.plannedEventQuests->PlannedQuests->size(), 3u);
    EXPECT_TRUE(p.model.questsModel->questsEnabled);

    p.Run<QC::InitQuestsCommand>(Utc(2024, 3, 3, 10));
    EXPECT_EQ(planner.seasonQuestCalendar->size(), 13u);
    EXPECT_EQ(planner.questPoolContainer->questPools->size(), 2u);
    // g1 was given and is disposable: not given again.
    EXPECT_THAT(Listed(planner.specialQuests), Not(Contains("g1")));
    EXPECT_EQ(planner.specialQuests->size(), 3u);
}

// Settings without the preset quests or a slot count: the planning commands cannot do their work and,
// like every command that cannot, leave the model as it was.
