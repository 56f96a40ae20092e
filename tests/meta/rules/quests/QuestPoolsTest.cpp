// The planner's drawing pools: building them (key order, what is drawable) and the draws.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "meta/rules/quests/QuestPlannerPoolUtils.h"
#include "meta/rules/quests/QuestUtils.h"
#include "tests/meta/rules/quests/QuestFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestTesting;
using Utils::Quests::QuestPlannerPoolUtils;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

const DateTime kNow = Utc(2024, 1, 2, 6);

// The keys of a pool with their codes, in map order.
std::vector<std::pair<int32_t, std::vector<std::string>>> Keys(const std::optional<QuestPlannerPoolUtils::QuestPool>& pool) {
    std::vector<std::pair<int32_t, std::vector<std::string>>> out;
    for (const auto& [k, v] : *pool) {
        std::vector<std::string> codes;
        for (const auto& c : *v) codes.push_back(c.value_or("<nil>"));
        out.emplace_back(k, codes);
    }
    return out;
}
using Codes = std::vector<std::string>;

// A catalogue whose pool numbers first appear in the order 5, 2, 9.
QuestWorld PoolWorld() {
    QuestWorld w;
    w.AddPoolRecords();
    auto& c = w.Catalogue();
    c.push_back(Entry<Q::WinBattleQuestSettings>("a", QuestType::Daily, 5));
    c.push_back(Entry<Q::PlayBattleQuestSettings>("b", QuestType::Daily, 2, true));
    c.push_back(Entry<Q::OpenChestQuestSettings>("s1", QuestType::Season, 5));
    c.push_back(Entry<Q::SpendGoldQuestSettings>("c", QuestType::Daily, 5, true));
    c.push_back(Entry<Q::SpendGemsQuestSettings>("d", QuestType::Daily, 9, true));
    c.push_back(Entry<Q::WatchAdsQuestSettings>("s2", QuestType::Season, 9));
    return w;
}

}  // namespace

TEST(QuestPoolsTest, AllPoolGroupsTheWholeCatalogueInFirstMetOrder) {
    QuestWorld w = PoolWorld();
    QuestPlannerPoolUtils::GenerateAllQuestPool(QuestPoolType::Daily, w.settings, w.model);
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Daily).questPool),
                ElementsAre(Pair(5, Codes{"a", "s1", "c"}), Pair(2, Codes{"b"}), Pair(9, Codes{"d", "s2"})));
    EXPECT_FALSE(w.Pool(QuestPoolType::Season).questPool.has_value());
}

TEST(QuestPoolsTest, ActualPoolKeepsTheKeyOrderAndOnlyDrawableCodes) {
    QuestWorld w = PoolWorld();
    auto& planner = *w.model.questPlannerModel;
    // "a" is tomorrow's daily quest, "b" planned in a calendar slot not yet released; "d" stands in
    // a released slot only, which does not count.
    planner.plannedDailyQuests->PlannedQuests->push_back(Gq("a"));
    planner.seasonQuestCalendar->emplace_back(Quests::QuestDate(kNow, false, std::vector<GeneratedQuestRef>{Gq("b")}));
    planner.seasonQuestCalendar->emplace_back(Quests::QuestDate(kNow, true, std::vector<GeneratedQuestRef>{Gq("d")}));
    QuestPlannerPoolUtils::GenerateQuestPools(QuestPoolType::Daily, w.settings, w.model, kNow);
    // Key 5 keeps its place though its first code is in use; key 2 has nothing drawable.
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Daily).actualQuestPool),
                ElementsAre(Pair(5, Codes{"c"}), Pair(9, Codes{"d"})));
    QuestPlannerPoolUtils::GenerateQuestPools(QuestPoolType::Season, w.settings, w.model, kNow);
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Season).actualQuestPool),
                ElementsAre(Pair(5, Codes{"s1"}), Pair(9, Codes{"s2"})));
}

TEST(QuestPoolsTest, CodesInUseAnywhereAreNotDrawable) {
    using U = QuestPlannerPoolUtils;
    QuestWorld w = PoolWorld();
    auto& planner = *w.model.questPlannerModel;
    EXPECT_FALSE(U::IsQuestAlreadyInUse("a", w.model));
    for (auto* list : {&planner.dailyQuests, &planner.seasonQuests, &planner.specialQuests, &planner.eventQuests,
                       &planner.plannedEventQuests->PlannedQuests, &planner.plannedDailyQuests->PlannedQuests}) {
        list->value().push_back(Gq("a"));
        EXPECT_TRUE(U::IsQuestAlreadyInUse("a", w.model));
        list->value().clear();
    }
    EXPECT_FALSE(U::IsQuestAlreadyInUse("a", w.model));
    EXPECT_TRUE(U::GetAllPlannedQuests(w.model).empty());
}

TEST(QuestPoolsTest, UnavailableEntriesStayOutOfTheActualPool) {
    QuestWorld w = PoolWorld();
    Q::PlaySquadQuestSettings locked;
    locked.Code = "p";
    locked.CardCode = "sword";
    locked.PoolType = 2;
    w.Catalogue().push_back(Q::QuestSettingsRef(locked));
    QuestPlannerPoolUtils::GenerateQuestPools(QuestPoolType::Daily, w.settings, w.model, kNow);
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Daily).actualQuestPool),
                ElementsAre(Pair(5, Codes{"a", "c"}), Pair(2, Codes{"b"}), Pair(9, Codes{"d"})));
    w.AddCard("sword", 0);
    QuestPlannerPoolUtils::GenerateQuestPools(QuestPoolType::Daily, w.settings, w.model, kNow);
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Daily).actualQuestPool),
                ElementsAre(Pair(5, Codes{"a", "c"}), Pair(2, Codes{"b", "p"}), Pair(9, Codes{"d"})));
}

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

TEST(QuestPoolsTest, EmptiedActualPoolIsRebuiltByTheCheck) {
    QuestWorld w = PoolWorld();
    QuestPlannerPoolUtils::GenerateQuestPools(QuestPoolType::Daily, w.settings, w.model, kNow);
    QuestPlannerPoolUtils::GenerateQuestPools(QuestPoolType::Season, w.settings, w.model, kNow);
    for (const char* c : {"a", "b", "c", "d"}) ASSERT_TRUE(QuestPlannerPoolUtils::TryGeyFromPoolByCode(QuestPoolType::Daily, w.model, c));
    EXPECT_TRUE(w.Pool(QuestPoolType::Daily).actualQuestPool->empty());
    ASSERT_TRUE(QuestPlannerPoolUtils::TryGeyFromPoolByCode(QuestPoolType::Season, w.model, "s1"));
    w.model.questPlannerModel->dailyQuests->push_back(Gq("b"));  // b is now in use
    Quests::QuestUtils::CheckPools(w.model, w.settings, kNow);
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Daily).actualQuestPool), ElementsAre(Pair(5, Codes{"a", "c"}), Pair(9, Codes{"d"})));
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Daily).questPool),
                ElementsAre(Pair(5, Codes{"a", "s1", "c"}), Pair(2, Codes{"b"}), Pair(9, Codes{"d", "s2"})));
    // The season pool still had a code: untouched.
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Season).actualQuestPool), ElementsAre(Pair(9, Codes{"s2"})));
}
