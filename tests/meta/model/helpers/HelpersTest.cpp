/*
 * Checks the helpers for dates, lists, numbers, login types and id texts, mostly at their edges.
 * The tests use fixed dates and seeds; where a call takes neither, they check a property that
 * holds for any result, such as whole days or the same elements in another order.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "meta/model/Box.h"
#include "meta/model/helpers/DateTimeHelper.h"
#include "meta/model/helpers/GameIdGenerators.h"
#include "meta/model/helpers/IListExtensions.h"
#include "meta/model/helpers/MathExtensions.h"
#include "meta/model/helpers/SomeExtensions.h"

namespace Halvrek::SharedLogic {
namespace {

using Wire::DateTime;
using Wire::DayOfWeek;
using Wire::TimeSpan;

TEST(DateTimeHelper, WeekdayRanges) {
    using D = DayOfWeek;
    // The walk goes forward from the first day and wraps from Saturday to Sunday. Equal ends give
    // one day, not eight, and Sunday to Saturday gives the full week.
    EXPECT_EQ(DateTimeHelper::GetDaysBetweenInclusive(D::Friday, D::Monday),
              (std::vector<D>{D::Friday, D::Saturday, D::Sunday, D::Monday}));
    EXPECT_EQ(DateTimeHelper::GetDaysBetweenInclusive(D::Tuesday, D::Tuesday), std::vector<D>{D::Tuesday});
    EXPECT_EQ(DateTimeHelper::GetDaysBetweenInclusive(D::Sunday, D::Saturday).size(), 7u);
    const DateTime sunday(2024, 6, 2), wednesday(2024, 6, 5);
    EXPECT_TRUE(DateTimeHelper::IsDayOfWeekBetween(sunday, D::Friday, D::Monday));
    EXPECT_FALSE(DateTimeHelper::IsDayOfWeekBetween(wednesday, D::Friday, D::Monday));
}

TEST(DateTimeHelper, DaysToWeekend) {
    // 2024-06-02 is a Sunday; one row per weekday.
    const int toSaturday[7] = {6, 5, 4, 3, 2, 1, 0};
    const int toSunday[7] = {0, 6, 5, 4, 3, 2, 1};
    for (int i = 0; i < 7; ++i) {
        const DateTime day = DateTime(2024, 6, 2, 17, 30, 0).AddDays(i);
        EXPECT_EQ(DateTimeHelper::GetTimeSpanToSaturday(day), TimeSpan(toSaturday[i], 0, 0, 0)) << i;
        EXPECT_EQ(DateTimeHelper::GetTimeSpanToSunday(day), TimeSpan(toSunday[i], 0, 0, 0)) << i;
    }
    EXPECT_EQ(DateTimeHelper::GetTimeSpanToSaturday().Ticks() % TimeSpan::TicksPerDay, 0);
}

TEST(DateTimeHelper, NextWeekdayEnd) {
    const DateTime tuesday10(2024, 6, 4, 10, 0, 0);
    // The end is the last tick before the given weekday begins, so asking for Thursday on Tuesday
    // 4 June gives the end of 5 June.
    EXPECT_EQ(DateTimeHelper::GetNextWeekdayEnd(tuesday10, DayOfWeek::Thursday),
              DateTime(2024, 6, 6).AddTicks(-1)); // Wednesday 23:59:59.9999999
    const DateTime thursday(2024, 6, 6, 8, 0, 0);
    // On the weekday itself no week is added: at 08:00 on Thursday 6 June the answer is the end of
    // 5 June, which is already past.
    EXPECT_EQ(DateTimeHelper::GetNextWeekdayEnd(thursday, DayOfWeek::Thursday), DateTime(2024, 6, 6).AddTicks(-1));
    EXPECT_EQ(DateTimeHelper::GetNextWeekdayEnd(thursday, DayOfWeek::Thursday).DayOfWeek(), DayOfWeek::Wednesday);
}

TEST(IListExtensions, SeededShuffleIsReproducibleAndDrawsAsTheGenerator) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    IListExtensions::Shuffle(a, 42);
    IListExtensions::Shuffle(b, 42);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The same swaps by hand: k = Next(n), then n - 1, swap k and n.
    std::vector<int> manual{1, 2, 3, 4, 5, 6, 7, 8};
    MetaRandom r(42);
    // Eight elements take seven draws, with bounds 8 down to 2. The draw comes before the
    // decrement, so an element may stay in place; another order would change the result for the
    // same seed.
    for (int32_t n = 8; n > 1;) {
        const int32_t k = r.Next(n);
        --n;
        std::swap(manual[k], manual[n]);
    }
    EXPECT_EQ(a, manual);
    std::vector<int> empty, one{9};
    IListExtensions::Shuffle(empty, 3);
    IListExtensions::Shuffle(one, 3);
    IListExtensions::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{9});
    std::vector<int> c{1, 2, 3, 4, 5};
    IListExtensions::Shuffle(c);
    std::sort(c.begin(), c.end());
    EXPECT_EQ(c, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(IListExtensions, UpdateExistingOrAddNew) {
    std::vector<int> list{1, 2, 3};
    // The last argument is the index to replace: 3 equals the size and -1 lies below the range, so
    // both append, while 1 replaces the second element.
    IListExtensions::UpdateExistingOrAddNew(list, 9, 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 9}));
    IListExtensions::UpdateExistingOrAddNew(list, 7, 1);
    EXPECT_EQ(list, (std::vector<int>{1, 7, 3, 9}));
    IListExtensions::UpdateExistingOrAddNew(list, 5, -1);
    EXPECT_EQ(list.back(), 5);
    // A held record keeps its identity; an empty slot is no element.
    std::vector<Box<int>> boxes{Box<int>(1), Box<int>()};
    const int* held = boxes[0].Get();
    IListExtensions::UpdateExistingOrAddNew(boxes, Box<int>(4), 0);
    EXPECT_EQ(boxes[0].Get(), held);
    EXPECT_EQ(*boxes[0], 4);
    // Index 1 is inside the list but its box is empty, so 6 is appended and the size goes from 2
    // to 3.
    IListExtensions::UpdateExistingOrAddNew(boxes, Box<int>(6), 1);
    EXPECT_EQ(boxes.size(), 3u);
    EXPECT_EQ(*boxes[2], 6);
}

TEST(MathExtensions, ClampTestsTheLowerBoundFirst) {
    using Source::Extensions::MathExtensions::Clamp;
    // Reversed bounds show the order of the tests: 5 is below 10 and gives 10; 12 is not below 10
    // but is above 1 and gives 1.
    EXPECT_EQ(Clamp(5, 10, 1), 10);
    EXPECT_EQ(Clamp(12, 10, 1), 1);
    EXPECT_EQ(Clamp(20, 1, 10), 10);
    EXPECT_EQ(Clamp(0, 1, 10), 1);
    EXPECT_EQ(Clamp(4, 1, 10), 4);
    EXPECT_EQ(Clamp<uint64_t>(7, 8, 9), 8u);
    EXPECT_EQ(Clamp(2.5, 0.0, 1.0), 1.0);
}

TEST(SomeExtensions, ToAuthType) {
    // A name must match exactly, case included, or the whole text must be a number, which is taken
    // as the value. Other text, and empty or unset input, gives Guest.
    EXPECT_EQ(SomeExtensions::ToAuthType("Facebook"), AuthTypes::Facebook);
    EXPECT_EQ(SomeExtensions::ToAuthType("4"), AuthTypes::Facebook);
    EXPECT_EQ(SomeExtensions::ToAuthType("guest"), AuthTypes::Guest);
    EXPECT_EQ(SomeExtensions::ToAuthType("facebook"), AuthTypes::Guest);
    EXPECT_EQ(SomeExtensions::ToAuthType("Quillbrook"), AuthTypes::Quillbrook);
    EXPECT_EQ(static_cast<int>(SomeExtensions::ToAuthType("12")), 12);
    EXPECT_EQ(SomeExtensions::ToAuthType(std::optional<std::string>()), AuthTypes::Guest);
    EXPECT_EQ(SomeExtensions::ToAuthType(""), AuthTypes::Guest);
    EXPECT_EQ(SomeExtensions::ToAuthType("4x"), AuthTypes::Guest);
}

TEST(GameIdGenerators, Texts) {
    // A reward id is the level id of the same road plus a suffix; the repeatable reward carries no
    // level.
    EXPECT_EQ(GameIdGenerators::GetTrophyRoadRewardId(3, 1), "TrophyRoad_Level3_Reward1");
    EXPECT_EQ(GameIdGenerators::GetTrophyRoadArenaId(12), "TrophyRoad_Level12");
    EXPECT_EQ(GameIdGenerators::GetBattlePassFreeRewardId(2, 0), "BattlePass_Level2_FreeReward0");
    EXPECT_EQ(GameIdGenerators::GetBattlePassRewardId(-1, 10), "BattlePass_Level-1_Reward10");
    EXPECT_EQ(GameIdGenerators::GetBattleRepeatableRewardId(), "BattlePass_RepeatableReward");
    EXPECT_EQ(GameIdGenerators::GetBattlePassLevelId(7), "BattlePass_Level7");
}

} // namespace
} // namespace Halvrek::SharedLogic
