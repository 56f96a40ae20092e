// The planner's drawing pools: building them (key order, what is drawable). The draws are in
// QuestPoolDrawsTest.cpp.
#include <gmock/gmock-matchers.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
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

// The full pool ignores the quest type, so "s1" and "s2" sit in the daily record beside the daily
// codes. Keys come in the order the catalogue first mentions them, 5, 2, 9, and are not sorted.
TEST(QuestPoolsTest, AllPoolGroupsTheWholeCatalogueInFirstMetOrder) {
    QuestWorld w = PoolWorld();
    QuestPlannerPoolUtils::GenerateAllQuestPool(QuestPoolType::Daily, w.settings, w.model);
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Daily).questPool),
                ElementsAre(Pair(5, Codes{"a", "s1", "c"}), Pair(2, Codes{"b"}), Pair(9, Codes{"d", "s2"})));
    // Only the record of the requested type is filled; the other keeps no pool at all, which
    // differs from an empty one.
    EXPECT_FALSE(w.Pool(QuestPoolType::Season).questPool.has_value());
}

// Tests compare keys in order because a random pool number is an index into them: a different key
// order would turn the same draw into a different quest.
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
    // The same planner state serves the season pool. None of its codes is in use, and the actual
    // pool is narrowed to the season's quest type, so key 2, which holds just "b", is missing.
    QuestPlannerPoolUtils::GenerateQuestPools(QuestPoolType::Season, w.settings, w.model, kNow);
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Season).actualQuestPool),
                ElementsAre(Pair(5, Codes{"s1"}), Pair(9, Codes{"s2"})));
}

// Puts the code into one planner list at a time, so a list that the check forgot would fail on its
// own turn.
TEST(QuestPoolsTest, CodesInUseAnywhereAreNotDrawable) {
    using U = QuestPlannerPoolUtils;
    QuestWorld w = PoolWorld();
    auto& planner = *w.model.questPlannerModel;
    EXPECT_FALSE(U::IsQuestAlreadyInUse("a", w.model));
    for (auto* list : {&planner.dailyQuests, &planner.seasonQuests, &planner.specialQuests, &planner.eventQuests,
                       &planner.plannedEventQuests->PlannedQuests, &planner.plannedDailyQuests->PlannedQuests}) {
        list->value().push_back(Gq("a"));
        EXPECT_TRUE(U::IsQuestAlreadyInUse("a", w.model));
        // Without this the code would stay in an earlier list and hide a later one that is not
        // checked.
        list->value().clear();
    }
    EXPECT_FALSE(U::IsQuestAlreadyInUse("a", w.model));
    // The loop also filled both planned lists, so this holds only because they were cleared again.
    EXPECT_TRUE(U::GetAllPlannedQuests(w.model).empty());
}

// Each row gives the calendar alone, with the planner's other lists left as PoolWorld makes them,
// so the answer comes from the slots.
TEST(QuestPoolsTest, CalendarSlotsNotYetReleasedCountAsInUse) {
    using Slots = std::vector<std::pair<bool, std::vector<std::string>>>;  // released?, planned codes
    struct Case {
        const char* name;
        Slots slots;
        bool inUse;
    };
    // The rows vary the position of the match and its repeats, so a check that looked at just the
    // first slot, or ignored the released flag, would fail at least one.
    const Case cases[] = {
        {"no slots", {}, false},
        {"empty slots", {{false, {}}, {false, {}}}, false},
        {"only in a released slot", {{true, {"a"}}, {false, {"b"}}}, false},
        {"in a later slot", {{false, {"b"}}, {true, {"c"}}, {false, {"c", "a"}}}, true},
        {"in several slots", {{false, {"a"}}, {true, {"a"}}, {false, {"b", "a"}}}, true},
        {"twice in one slot", {{false, {"a", "a"}}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuestWorld w = PoolWorld();
        for (const auto& [released, codes] : c.slots) {
            std::vector<GeneratedQuestRef> planned;
            for (const auto& code : codes) planned.push_back(Gq(code));
            w.model.questPlannerModel->seasonQuestCalendar->emplace_back(Quests::QuestDate(kNow, released, planned));
        }
        EXPECT_EQ(QuestPlannerPoolUtils::IsQuestAlreadyInUse("a", w.model), c.inUse);
        // The planned quests are counted with their repeats, and released slots add nothing. "in
        // several slots" gives 1 + 2 = 3, and "twice in one slot" gives 2, not 1.
        int32_t plannedCount = 0;
        for (const auto& [released, codes] : c.slots)
            if (!released) plannedCount += static_cast<int32_t>(codes.size());
        EXPECT_EQ(static_cast<int32_t>(QuestPlannerPoolUtils::GetAllPlannedQuests(w.model).size()), plannedCount);
    }
}

// Fixes the order of the search. The calendar is walked to its end even when an early slot
// matches, so a later unreleased slot without a list still raises the error; stopping at the first
// match would hide it.
TEST(QuestPoolsTest, CalendarSlotWithoutAListIsAnErrorEvenAfterAMatch) {
    QuestWorld w = PoolWorld();
    auto& calendar = *w.model.questPlannerModel->seasonQuestCalendar;
    calendar.emplace_back(Quests::QuestDate(kNow, false, std::vector<GeneratedQuestRef>{Gq("a")}));
    calendar.emplace_back(Quests::QuestDate(kNow, true, std::nullopt));  // released: not looked at
    // The match is in the first slot, and the released slot without a list does no harm.
    EXPECT_TRUE(QuestPlannerPoolUtils::IsQuestAlreadyInUse("a", w.model));
    calendar.emplace_back(Quests::QuestDate(kNow, false, std::nullopt));
    EXPECT_THROW((void)QuestPlannerPoolUtils::IsQuestAlreadyInUse("a", w.model), NullReferenceError);
    // Tomorrow's daily list is looked at first and answers before the calendar.
    w.model.questPlannerModel->plannedDailyQuests->PlannedQuests->push_back(Gq("a"));
    EXPECT_TRUE(QuestPlannerPoolUtils::IsQuestAlreadyInUse("a", w.model));
}

// Availability is judged when the pools are built, so a change in the player's collection shows
// only after the next GenerateQuestPools.
TEST(QuestPoolsTest, UnavailableEntriesStayOutOfTheActualPool) {
    QuestWorld w = PoolWorld();
    Q::PlaySquadQuestSettings locked;
    locked.Code = "p";
    // The collection has no "sword" yet, which makes this quest unavailable; the settings knowing
    // the card is not enough.
    locked.CardCode = "sword";
    locked.PoolType = 2;
    w.Catalogue().push_back(Q::QuestSettingsRef(locked));
    QuestPlannerPoolUtils::GenerateQuestPools(QuestPoolType::Daily, w.settings, w.model, kNow);
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Daily).actualQuestPool),
                ElementsAre(Pair(5, Codes{"a", "c"}), Pair(2, Codes{"b"}), Pair(9, Codes{"d"})));
    // Owning the card at grade 0 is enough. "p" then joins key 2 after "b", as it was pushed to
    // the catalogue last, and the other codes are not doubled because the pool is built anew.
    w.AddCard("sword", 0);
    QuestPlannerPoolUtils::GenerateQuestPools(QuestPoolType::Daily, w.settings, w.model, kNow);
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Daily).actualQuestPool),
                ElementsAre(Pair(5, Codes{"a", "c"}), Pair(2, Codes{"b", "p"}), Pair(9, Codes{"d"})));
}

// CheckPools looks at each record separately and rebuilds just the one whose actual pool has run
// out.
TEST(QuestPoolsTest, EmptiedActualPoolIsRebuiltByTheCheck) {
    QuestWorld w = PoolWorld();
    QuestPlannerPoolUtils::GenerateQuestPools(QuestPoolType::Daily, w.settings, w.model, kNow);
    QuestPlannerPoolUtils::GenerateQuestPools(QuestPoolType::Season, w.settings, w.model, kNow);
    for (const char* c : {"a", "b", "c", "d"}) ASSERT_TRUE(QuestPlannerPoolUtils::TryGeyFromPoolByCode(QuestPoolType::Daily, w.model, c));
    // Taking the last code leaves an empty pool, not an absent one.
    EXPECT_TRUE(w.Pool(QuestPoolType::Daily).actualQuestPool->empty());
    // One season code is taken so that a needless rebuild would be seen: it would bring "s1" back.
    ASSERT_TRUE(QuestPlannerPoolUtils::TryGeyFromPoolByCode(QuestPoolType::Season, w.model, "s1"));
    w.model.questPlannerModel->dailyQuests->push_back(Gq("b"));  // b is now in use
    Quests::QuestUtils::CheckPools(w.model, w.settings, kNow);
    // "b" is in use, so key 2 has nothing to draw and is left out of the actual pool. The full
    // pool below ignores use and gets all its codes back, "b" included.
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Daily).actualQuestPool), ElementsAre(Pair(5, Codes{"a", "c"}), Pair(9, Codes{"d"})));
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Daily).questPool),
                ElementsAre(Pair(5, Codes{"a", "s1", "c"}), Pair(2, Codes{"b"}), Pair(9, Codes{"d", "s2"})));
    // The season pool still had a code: untouched.
    EXPECT_THAT(Keys(w.Pool(QuestPoolType::Season).actualQuestPool), ElementsAre(Pair(9, Codes{"s2"})));
}
