// The shared quest helpers: states per code (duplicates and squad groups are in
// QuestUtilsGroupsTest.cpp, the availability helpers in QuestUtilsAvailabilityTest.cpp).
#include <gtest/gtest.h>

#include "meta/rules/quests/QuestUtils.h"
#include "tests/meta/rules/quests/QuestFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestTesting;

TEST(QuestUtilsTest, StatesAreCreatedOncePerCodeInListOrder) {
    QuestWorld w;
    w.Catalogue().push_back(Entry<Q::WinBattleQuestSettings>("d"));
    w.Catalogue().push_back(Entry<Q::OpenChestQuestSettings>("s"));
    w.Catalogue().push_back(Entry<Q::FlagCaptureQuestSettings>("e"));
    auto& planner = *w.model.questPlannerModel;
    planner.dailyQuests->push_back(Gq("d", true));
    planner.seasonQuests->push_back(Gq("s"));
    planner.specialQuests->push_back(Gq("d", false));  // same code, free: the daily one came first
    planner.eventQuests->push_back(Gq("e"));
    Quests::QuestUtils::CreateQuestStates(w.settings, w.model);

    const auto& states = *w.model.questsModel->questStates;
    ASSERT_EQ(states.size(), 3u);
    EXPECT_NE(states[0].As<Quests::WinBattleQuestState>(), nullptr);
    EXPECT_EQ(states[0]->Code, "d");
    EXPECT_TRUE(states[0]->IsWarpass);
    EXPECT_NE(states[1].As<Quests::OpenChestQuestState>(), nullptr);
    EXPECT_NE(states[2].As<Quests::FlagCaptureQuestState>(), nullptr);
    EXPECT_FALSE(states[2]->IsWarpass);

    // An existing state keeps its flag and progress.
    w.model.questsModel->GetQuestState<Quests::WinBattleQuestState>("d")->Count = 2;
    Quests::QuestUtils::AddQuestState(w.settings, w.model, "d", false);
    EXPECT_EQ(states.size(), 3u);
    EXPECT_TRUE(states[0]->IsWarpass);
    EXPECT_EQ(states[0].As<Quests::WinBattleQuestState>()->Count, 2);
}
