// The shared quest helpers: duplicates and squad groups.
#include <gmock/gmock-matchers.h>
#include <gtest/gtest.h>

#include "meta/rules/quests/QuestUtils.h"
#include "tests/meta/rules/quests/QuestFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestTesting;
using ::testing::ElementsAre;

TEST(QuestUtilsTest, DuplicatesAreCleanedByIdentityNotByFields) {
    QuestWorld w;
    auto& planner = *w.model.questPlannerModel;
    // The same reference is put into two lists and repeated within them, while the twins are
    // separate objects with equal fields.
    const auto shared = Gq("a");
    const auto twin1 = Gq("b");
    const auto twin2 = Gq("b");
    planner.dailyQuests = std::vector<GeneratedQuestRef>{Gq("z"), shared, twin1, shared, twin2};
    planner.eventQuests = std::vector<GeneratedQuestRef>{shared, shared, shared};
    Quests::QuestUtils::CleanQuestDuplicates(w.model);
    // Five entries become four: the second "a" goes, and the first keeps its place. Both twins
    // stay, as a comparison by fields would not allow.
    ASSERT_EQ(planner.dailyQuests->size(), 4u);
    EXPECT_EQ((*planner.dailyQuests)[1], shared);
    EXPECT_EQ((*planner.dailyQuests)[2], twin1);
    EXPECT_EQ((*planner.dailyQuests)[3], twin2);
    // Three references to one object shrink to one. That object is also in the daily list, so
    // duplicates are removed per list, not across lists.
    ASSERT_EQ(planner.eventQuests->size(), 1u);
    EXPECT_TRUE(planner.seasonQuests->empty());
    EXPECT_THAT(Quests::QuestUtils::GeneratedQuestsToString(planner.dailyQuests),
                ElementsAre("z", "a", "b", "b"));
}

TEST(QuestUtilsTest, SquadGroupsKeepTheirKeyOrder) {
    const auto& table = Quests::QuestUtils::questSquadTypes();
    std::vector<QuestSquadType> keys;
    for (const auto& [k, v] : table) keys.push_back(k);
    // ElementsAre checks the order too, so moving a group in the table fails here.
    EXPECT_THAT(keys, ElementsAre(QuestSquadType::Archer, QuestSquadType::Horse, QuestSquadType::Spearman,
                                  QuestSquadType::Special, QuestSquadType::Swordsman, QuestSquadType::Spell,
                                  QuestSquadType::WarMachine));
    // The index is a position in the table, not a key; the horse group is second.
    EXPECT_THAT(table[1].second, ElementsAre(CardType::HorseSpearman, CardType::HorseArcher, CardType::HorseSwordsman));
}
