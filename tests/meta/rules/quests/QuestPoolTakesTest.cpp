// The planner's war-pass draws and taking a quest by its code.
#include <gmock/gmock-matchers.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/rules/quests/QuestPlannerPoolUtils.h"
#include "meta/rules/quests/QuestUtils.h"
#include "tests/meta/rules/quests/QuestFixture.h"
#include "tests/meta/rules/quests/QuestPoolsWorld.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestTesting;
using Utils::Quests::QuestPlannerPoolUtils;
using ::testing::ElementsAre;
using ::testing::Pair;

// Shows the gap between how a war-pass draw picks its bound and what it indexes. Key 1 holds A, B
// and C, of which two are war pass, so the bound is 2 while the index runs over all three.
TEST(QuestPoolsTest, WarPassDrawIndexesTheWholeList) {
    QuestWorld w;
    w.AddPoolRecords();
    w.Catalogue().push_back(Entry<Q::WinBattleQuestSettings>("A", QuestType::Daily, 1, false));
    w.Catalogue().push_back(Entry<Q::PlayBattleQuestSettings>("B", QuestType::Daily, 1, true));
    w.Catalogue().push_back(Entry<Q::OpenChestQuestSettings>("C", QuestType::Daily, 1, true));
    w.Catalogue().push_back(Entry<Q::SpendGoldQuestSettings>("F", QuestType::Daily, 3, false));
    QuestPlannerPoolUtils::GenerateQuestPools(QuestPoolType::Daily, w.settings, w.model, kNow);
    // First draw: index 0 of {A, B, C} is A. With A gone the war-pass count is still 2, and index
    // 1 of {B, C} is C.
    ScriptedRandom random({0, 1});
    std::string code;
    ASSERT_TRUE(QuestPlannerPoolUtils::TryGetFromPoolByPoolType(QuestPoolType::Daily, true, 1, w.model, w.settings,
                                                               random, code));
    EXPECT_EQ(code, "A");  // not war-pass capable, yet drawn
    ASSERT_TRUE(QuestPlannerPoolUtils::TryGetFromPoolByPoolType(QuestPoolType::Daily, true, 1, w.model, w.settings,
                                                               random, code));
    EXPECT_EQ(code, "C");
    // The bound stays 2 both times because A, the code removed in between, was not counted.
    // Counting the whole list would have given 3 first.
    EXPECT_THAT(random.calls, ElementsAre(Pair(0, 2), Pair(0, 2)));
    // No war-pass code under key 3: false without a draw.
    EXPECT_FALSE(QuestPlannerPoolUtils::TryGetFromPoolByPoolType(QuestPoolType::Daily, true, 3, w.model, w.settings,
                                                                random, code));
    // The script is used up by now, so a draw for key 3 would also have failed inside
    // ScriptedRandom.
    EXPECT_EQ(random.calls.size(), 2u);
}

// Taking by code needs neither a pool number nor a generator. It succeeds only for a code in the
// actual pool, and then removes it from both pools.
TEST(QuestPoolsTest, TakingByCodeUsesTheFirstKeyThatHoldsIt) {
    QuestWorld w = PoolWorld();
    QuestPlannerPoolUtils::GenerateQuestPools(QuestPoolType::Daily, w.settings, w.model, kNow);
    EXPECT_TRUE(QuestPlannerPoolUtils::TryGeyFromPoolByCode(QuestPoolType::Daily, w.model, "d"));
    // The first call already removed "d", so a code can be taken once until the pools are built
    // again.
    EXPECT_FALSE(QuestPlannerPoolUtils::TryGeyFromPoolByCode(QuestPoolType::Daily, w.model, "d"));
    EXPECT_FALSE(QuestPlannerPoolUtils::TryGeyFromPoolByCode(QuestPoolType::Daily, w.model, "s1"));  // not drawable
    // "d" was the only drawable code of key 9, so the key goes with it.
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Daily).actualQuestPool),
                ElementsAre(Pair(5, Codes{"a", "c"}), Pair(2, Codes{"b"})));
    // Here key 9 stays because "s2" is still under it, and "s1" stays because the refused take
    // changed nothing.
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Daily).questPool),
                ElementsAre(Pair(5, Codes{"a", "s1", "c"}), Pair(2, Codes{"b"}), Pair(9, Codes{"s2"})));
}
