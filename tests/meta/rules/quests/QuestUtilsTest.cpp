// The shared quest helpers: states per code, duplicates and squad groups (the availability helpers
// are in QuestUtilsAvailabilityTest.cpp).
#include <gmock/gmock-matchers.h>
#include <gtest/gtest.h>

#include "meta/rules/quests/QuestUtils.h"
#include "tests/meta/rules/quests/QuestFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestTesting;
using ::testing::ElementsAre;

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

TEST(QuestUtilsTest, DuplicatesAreCleanedByIdentityNotByFields) {
    QuestWorld w;
    auto& planner = *w.model.questPlannerModel;
    const auto shared = Gq("a");
    const auto twin1 = Gq("b");
    const auto twin2 = Gq("b");
    planner.dailyQuests = std::vector<GeneratedQuestRef>{Gq("z"), shared, twin1, shared, twin2};
    planner.eventQuests = std::vector<GeneratedQuestRef>{shared, shared, shared};
    Quests::QuestUtils::CleanQuestDuplicates(w.model);
    ASSERT_EQ(planner.dailyQuests->size(), 4u);
    EXPECT_EQ((*planner.dailyQuests)[1], shared);
    EXPECT_EQ((*planner.dailyQuests)[2], twin1);
    EXPECT_EQ((*planner.dailyQuests)[3], twin2);
    ASSERT_EQ(planner.eventQuests->size(), 1u);
    EXPECT_TRUE(planner.seasonQuests->empty());
    EXPECT_THAT(Quests::QuestUtils::GeneratedQuestsToString(planner.dailyQuests),
                ElementsAre("z", "a", "b", "b"));
}

TEST(QuestUtilsTest, SquadGroupsKeepTheirKeyOrder) {
    const auto& table = Quests::QuestUtils::questSquadTypes();
    std::vector<QuestSquadType> keys;
    for (const auto& [k, v] : table) keys.push_back(k);
    EXPECT_THAT(keys, ElementsAre(QuestSquadType::Archer, QuestSquadType::Horse, QuestSquadType::Spearman,
                                  QuestSquadType::Special, QuestSquadType::Swordsman, QuestSquadType::Spell,
                                  QuestSquadType::WarMachine));
    EXPECT_THAT(table[1].second, ElementsAre(CardType::HorseSpearman, CardType::HorseArcher, CardType::HorseSwordsman));
}
