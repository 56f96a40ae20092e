// The planner's draws from its pools by pool number (war-pass draws and taking by code are in
// QuestPoolTakesTest.cpp).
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

TEST(QuestPoolsTest, RandomPoolNumberSkipsExceptedKeysUnlessNoneIsLeft) {
    QuestWorld w = PoolWorld();
    QuestPlannerPoolUtils::GenerateQuestPools(QuestPoolType::Daily, w.settings, w.model, kNow);
    bool empty = true;
    ScriptedRandom random({1, 1, 2});
    EXPECT_EQ(QuestPlannerPoolUtils::GetRandomPoolType(QuestPoolType::Daily, w.model, random, {}, empty), 2);
    EXPECT_FALSE(empty);
    EXPECT_EQ(QuestPlannerPoolUtils::GetRandomPoolType(QuestPoolType::Daily, w.model, random, {2}, empty), 9);
    EXPECT_EQ(QuestPlannerPoolUtils::GetRandomPoolType(QuestPoolType::Daily, w.model, random, {5, 2, 9}, empty), 9);
    EXPECT_THAT(random.calls, ElementsAre(Pair(0, 3), Pair(0, 2), Pair(0, 3)));

    w.Pool(QuestPoolType::Daily).actualQuestPool.emplace();
    EXPECT_EQ(QuestPlannerPoolUtils::GetRandomPoolType(QuestPoolType::Daily, w.model, random, {}, empty), -1);
    EXPECT_TRUE(empty);
    EXPECT_EQ(random.calls.size(), 3u);  // no draw from an empty pool
}

TEST(QuestPoolsTest, DrawByPoolNumberRemovesTheCodeAndEmptiedKeys) {
    QuestWorld w = PoolWorld();
    QuestPlannerPoolUtils::GenerateQuestPools(QuestPoolType::Daily, w.settings, w.model, kNow);
    ScriptedRandom random({1, 0});
    std::string code = "x";
    ASSERT_TRUE(QuestPlannerPoolUtils::TryGetFromPoolByPoolType(QuestPoolType::Daily, false, 5, w.model, w.settings,
                                                               random, code));
    EXPECT_EQ(code, "c");
    ASSERT_TRUE(QuestPlannerPoolUtils::TryGetFromPoolByPoolType(QuestPoolType::Daily, false, 2, w.model, w.settings,
                                                               random, code));
    EXPECT_EQ(code, "b");
    EXPECT_THAT(random.calls, ElementsAre(Pair(0, 2), Pair(0, 1)));
    const auto& pool = w.Pool(QuestPoolType::Daily);
    // The last code of key 2 went from both pools, and so did the key.
    EXPECT_THAT(Keys(pool.actualQuestPool), ElementsAre(Pair(5, Codes{"a"}), Pair(9, Codes{"d"})));
    EXPECT_THAT(Keys(pool.questPool), ElementsAre(Pair(5, Codes{"a", "s1"}), Pair(9, Codes{"d", "s2"})));
    // A key the actual pool lacks: no draw.
    EXPECT_FALSE(QuestPlannerPoolUtils::TryGetFromPoolByPoolType(QuestPoolType::Daily, false, 2, w.model, w.settings,
                                                                random, code));
    EXPECT_EQ(code, "");
    EXPECT_EQ(random.calls.size(), 2u);
}

// A war-pass draw counts the war-pass codes but indexes the whole list, as the server does.
