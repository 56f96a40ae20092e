// The planner's draws from its pools.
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

TEST(QuestPoolsTest, WarPassDrawIndexesTheWholeList) {
    QuestWorld w;
    w.AddPoolRecords();
    w.Catalogue().push_back(Entry<Q::WinBattleQuestSettings>("A", QuestType::Daily, 1, false));
    w.Catalogue().push_back(Entry<Q::PlayBattleQuestSettings>("B", QuestType::Daily, 1, true));
    w.Catalogue().push_back(Entry<Q::OpenChestQuestSettings>("C", QuestType::Daily, 1, true));
    w.Catalogue().push_back(Entry<Q::SpendGoldQuestSettings>("F", QuestType::Daily, 3, false));
    QuestPlannerPoolUtils::GenerateQuestPools(QuestPoolType::Daily, w.settings, w.model, kNow);
    ScriptedRandom random({0, 1});
    std::string code;
    ASSERT_TRUE(QuestPlannerPoolUtils::TryGetFromPoolByPoolType(QuestPoolType::Daily, true, 1, w.model, w.settings,
                                                               random, code));
    EXPECT_EQ(code, "A");  // not war-pass capable, yet drawn
    ASSERT_TRUE(QuestPlannerPoolUtils::TryGetFromPoolByPoolType(QuestPoolType::Daily, true, 1, w.model, w.settings,
                                                               random, code));
    EXPECT_EQ(code, "C");
    EXPECT_THAT(random.calls, ElementsAre(Pair(0, 2), Pair(0, 2)));
    // No war-pass code under key 3: false without a draw.
    EXPECT_FALSE(QuestPlannerPoolUtils::TryGetFromPoolByPoolType(QuestPoolType::Daily, true, 3, w.model, w.settings,
                                                                random, code));
    EXPECT_EQ(random.calls.size(), 2u);
}

TEST(QuestPoolsTest, TakingByCodeUsesTheFirstKeyThatHoldsIt) {
    QuestWorld w = PoolWorld();
    QuestPlannerPoolUtils::GenerateQuestPools(QuestPoolType::Daily, w.settings, w.model, kNow);
    EXPECT_TRUE(QuestPlannerPoolUtils::TryGeyFromPoolByCode(QuestPoolType::Daily, w.model, "d"));
    EXPECT_FALSE(QuestPlannerPoolUtils::TryGeyFromPoolByCode(QuestPoolType::Daily, w.model, "d"));
    EXPECT_FALSE(QuestPlannerPoolUtils::TryGeyFromPoolByCode(QuestPoolType::Daily, w.model, "s1"));  // not drawable
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Daily).actualQuestPool),
                ElementsAre(Pair(5, Codes{"a", "c"}), Pair(2, Codes{"b"})));
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Daily).questPool),
                ElementsAre(Pair(5, Codes{"a", "s1", "c"}), Pair(2, Codes{"b"}), Pair(9, Codes{"s2"})));
}
