/*
 * Checks how a repeating event is placed on the calendar and how the date and time-span records
 * behind it are turned into real values. A cycle begins at FirstStartDate, waits for AwaitTime and
 * then runs for Duration; the processor takes the offset of a moment from that date, reduces it to
 * a position within the cycle and derives activity, window and repetition from it. The records
 * accept field values unchecked, so an impossible date shows up when DateTime() or a processor
 * call needs it. SetDate, in contrast, rejects malformed text at once.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "meta/rules/settings/common/DateSettings.h"
#include "meta/rules/settings/common/SerializableDate.h"
#include "meta/rules/settings/common/SerializableTimeSpan.h"
#include "meta/rules/settings/specialevents/RepeatableSpecialEventProcessor.h"

using namespace Halvrek::SharedLogic;
using Common::DateSettings;
using Common::SerializableDate;
using Common::SerializableTimeSpan;
using Common::TimeSpanSettings;
using Halvrek::Wire::DateTime;
using Halvrek::Wire::DateTimeKind;
using Halvrek::Wire::TimeSpan;
using SpecialEvents::RepeatableSpecialEventProcessor;
using SpecialEvents::RepeatableSpecialEventSettings;

namespace {

DateSettings Date(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0) {
    DateSettings d;
    d.Year = year;
    d.Month = month;
    d.Day = day;
    d.Hour = hour;
    d.Minute = minute;
    return d;
}

TimeSpanSettings Span(int32_t day, int32_t hour, int32_t minute) {
    TimeSpanSettings s;
    s.Day = day;
    s.Hour = hour;
    s.Minute = minute;
    return s;
}

// first is where the first wait begins. The event becomes active at that moment just when await is
// zero.
RepeatableSpecialEventSettings TournamentEvent(DateSettings first, TimeSpanSettings await,
                                               TimeSpanSettings duration) {
    RepeatableSpecialEventSettings e;
    e.Code = "tournament";
    e.FirstStartDate = first;
    e.AwaitTime = await;
    e.Duration = duration;
    return e;
}

// Moments under test are Utc, while DateSettings::DateTime() yields an Unspecified kind; the kind
// assertions depend on this difference.
DateTime UtcAt(int32_t y, int32_t mo, int32_t d, int32_t h = 0, int32_t mi = 0, int32_t s = 0,
               int32_t ms = 0) {
    return DateTime(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

}  // namespace

TEST(RepeatableSpecialEventTest, WindowsOfAnEventOfTwoDaysWaitingAndOneDayRunning) {
    using P = RepeatableSpecialEventProcessor;
    const auto event = TournamentEvent(Date(2023, 1, 1), Span(2, 0, 0), Span(1, 0, 0));
    EXPECT_EQ(P::IterationLength(event), 259'200.0);

    struct Case {
        DateTime at;
        bool active;
        DateTime start, end, nextStart;
        int32_t repetition;
    };
    // Cycle n begins on 1 January plus 3n days and its window opens two days later, start included
    // and end excluded. On 4 January the offset is 259,200 s, exactly one cycle, so the position
    // is 0, the repetition becomes 1 and the start moves to 6 January. nextStart is one cycle
    // after start, even while the event is still waiting.
    const Case cases[] = {
        {UtcAt(2023, 1, 2, 12), false, UtcAt(2023, 1, 3), UtcAt(2023, 1, 4), UtcAt(2023, 1, 6), 0},
        {UtcAt(2023, 1, 3), true, UtcAt(2023, 1, 3), UtcAt(2023, 1, 4), UtcAt(2023, 1, 6), 0},
        {UtcAt(2023, 1, 3, 23, 59, 59), true, UtcAt(2023, 1, 3), UtcAt(2023, 1, 4), UtcAt(2023, 1, 6), 0},
        {UtcAt(2023, 1, 4), false, UtcAt(2023, 1, 6), UtcAt(2023, 1, 7), UtcAt(2023, 1, 9), 1},
        {UtcAt(2023, 1, 6, 8), true, UtcAt(2023, 1, 6), UtcAt(2023, 1, 7), UtcAt(2023, 1, 9), 1},
        {UtcAt(2023, 1, 1), false, UtcAt(2023, 1, 3), UtcAt(2023, 1, 4), UtcAt(2023, 1, 6), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.ToString());
        EXPECT_EQ(P::IsActive(c.at, event), c.active);
        EXPECT_EQ(P::GetStartDate(c.at, event), c.start);
        EXPECT_EQ(P::GetEndDate(c.at, event), c.end);
        EXPECT_EQ(P::GetNextStartDate(c.at, event), c.nextStart);
        EXPECT_EQ(P::GetCurrentRepetitionId(c.at, event), c.repetition);
    }
}

TEST(RepeatableSpecialEventTest, TheFractionOfTheMomentCarriesOver) {
    using P = RepeatableSpecialEventProcessor;
    const auto event = TournamentEvent(Date(2023, 1, 1), Span(2, 0, 0), Span(1, 0, 0));
    const DateTime at = UtcAt(2023, 1, 3, 6, 0, 0, 700);
    // The offset keeps the fraction: 2 days and 6 hours are 194,400 s, plus 0.7. The position
    // within the cycle drops it to whole seconds, so the start is the moment minus 21,600 s and
    // still carries the 700 ms.
    EXPECT_DOUBLE_EQ(P::TimeFromOffset(at, event), 194'400.7);
    EXPECT_EQ(P::RestOfIterations(at, event), 194'400.0f);
    EXPECT_EQ(P::GetStartDate(at, event), UtcAt(2023, 1, 3, 0, 0, 0, 700));
    EXPECT_EQ(P::GetStartDate(at, event).Kind(), DateTimeKind::Utc);
    EXPECT_TRUE(P::IsActive(at, event));
}

TEST(RepeatableSpecialEventTest, MomentsBeforeTheFirstStart) {
    using P = RepeatableSpecialEventProcessor;
    // No waiting, two minutes running: a 120 s cycle; before the first start the remainder is <= 0.
    const auto event =
        TournamentEvent(Date(2023, 5, 1, 12, 0), Span(0, 0, 0), Span(0, 0, 2));  // length 120 s
    const DateTime first = UtcAt(2023, 5, 1, 12, 0);

    const DateTime before90 = first.AddTicks(-90 * TimeSpan::TicksPerSecond);
    // The offset is -90 s, and its remainder by 120 keeps the sign. Subtracting it moves the start
    // forward to first, and a negative position is not active.
    EXPECT_EQ(P::RestOfIterations(before90, event), -90.0f);
    EXPECT_EQ(P::GetStartDate(before90, event), first);
    EXPECT_FALSE(P::IsActive(before90, event));
    EXPECT_EQ(P::GetCurrentRepetitionId(before90, event), 0);

    // Exactly one cycle before: remainder 0, active.
    const DateTime before120 = first.AddTicks(-120 * TimeSpan::TicksPerSecond);
    EXPECT_EQ(P::RestOfIterations(before120, event), 0.0f);
    EXPECT_TRUE(P::IsActive(before120, event));
    EXPECT_EQ(P::GetStartDate(before120, event), before120);
    // -120 / 120 is -1, while the -119 s below truncate to 0, so repetition 0 covers both sides of
    // the first start.
    EXPECT_EQ(P::GetCurrentRepetitionId(before120, event), -1);

    // Less than one cycle before counts as repetition 0 (truncating division).
    EXPECT_EQ(P::GetCurrentRepetitionId(first.AddTicks(-119 * TimeSpan::TicksPerSecond), event), 0);
}

TEST(RepeatableSpecialEventTest, ZeroLengthCycleUsesTheOffsetItself) {
    using P = RepeatableSpecialEventProcessor;
    const auto event = TournamentEvent(Date(2023, 1, 1), Span(0, 0, 0), Span(0, 0, 0));
    const DateTime first = UtcAt(2023, 1, 1);
    // With no cycle to divide by, the position is the full offset: 30 s after first, the moment
    // minus 30 s is first again. A month later the offset has grown, but the start and repetition
    // 0 stay.
    for (const DateTime at : {first, UtcAt(2023, 1, 1, 0, 0, 30), UtcAt(2023, 2, 1)}) {
        SCOPED_TRACE(at.ToString());
        EXPECT_EQ(P::GetStartDate(at, event), first);
        EXPECT_TRUE(P::IsActive(at, event));
        EXPECT_EQ(P::GetCurrentRepetitionId(at, event), 0);
    }
    EXPECT_FALSE(P::IsActive(UtcAt(2022, 12, 31, 23, 59, 59), event));
}

TEST(RepeatableSpecialEventTest, WholeSecondConversionTruncatesAndSaturates) {
    using P = RepeatableSpecialEventProcessor;
    EXPECT_EQ(P::WholeSeconds(1.9), 1);
    EXPECT_EQ(P::WholeSeconds(-1.9), -1);
    // Values beyond the int32 range are clamped; a plain C++ cast of such a double would be
    // undefined.
    EXPECT_EQ(P::WholeSeconds(3e9), 2147483647);
    EXPECT_EQ(P::WholeSeconds(-3e9), -2147483647 - 1);
}

TEST(RepeatableSpecialEventTest, AnImpossibleFirstStartFailsClearly) {
    using P = RepeatableSpecialEventProcessor;
    const auto event = TournamentEvent(Date(2023, 2, 30), Span(1, 0, 0), Span(1, 0, 0));
    EXPECT_THROW((void)P::IsActive(UtcAt(2023, 3, 5), event), std::out_of_range);

    RepeatableSpecialEventSettings missing;  // no dates at all
    EXPECT_THROW((void)P::IsActive(UtcAt(2023, 3, 5), missing), NullReferenceError);
}

TEST(DateSettingsTest, BuildsTheCalendarValueOrFails) {
    EXPECT_EQ(Date(2023, 3, 15, 10, 30).DateTime(), DateTime(2023, 3, 15, 10, 30, 0));
    EXPECT_EQ(Date(2024, 2, 29).DateTime(), DateTime(2024, 2, 29));
    EXPECT_EQ(Date(2023, 3, 15).DateTime().Kind(), DateTimeKind::Unspecified);

    try {
        (void)Date(2023, 2, 30).DateTime();
        FAIL() << "30 February was accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("2023-02-30"), std::string::npos) << e.what();
    }
    for (const DateSettings& bad :
         {Date(2023, 2, 29), Date(2023, 13, 1), Date(2023, 4, 31), Date(2023, 1, 1, 24, 0),
          Date(2023, 1, 1, 0, 60), Date(0, 1, 1), Date(10000, 1, 1), DateSettings{}}) {
        EXPECT_THROW((void)bad.DateTime(), std::out_of_range);
        EXPECT_FALSE(bad.TryDateTime().has_value());
    }
}

TEST(DateSettingsTest, SetDateReadsMonthDayYear) {
    DateSettings d = Date(1, 1, 1, 7, 45);
    d.SetDate("3/15/2023");
    EXPECT_EQ(d.Month, 3);
    EXPECT_EQ(d.Day, 15);
    EXPECT_EQ(d.Year, 2023);
    EXPECT_EQ(d.DateTime(), DateTime(2023, 3, 15, 7, 45, 0));

    // Blanks around a number and a fourth part are ignored, and the hour and minute set earlier
    // stay.
    d.SetDate(" 12 / 1 /1999/extra");
    EXPECT_EQ(d.DateTime(), DateTime(1999, 12, 1, 7, 45, 0));

    const DateSettings before = d;
    for (const char* bad : {"3/15", "", "3/x/2023", "3//2023", "3/15/2023.5", "99999999999/1/1"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(d.SetDate(bad), std::invalid_argument);
        // "3/15/2023.5" fails at its last part, so SetDate must read all three numbers before it
        // stores one; otherwise month and day would already have changed.
        EXPECT_EQ(d, before);
    }
}

TEST(DateSettingsTest, UnderscoreFormsBehaveTheSame) {
    SerializableDate d;
    d.SetDate("2/28/2023");
    d._hour = 23;
    EXPECT_EQ(d.DateTime(), DateTime(2023, 2, 28, 23, 0, 0));
    d._day = 29;
    EXPECT_THROW((void)d.DateTime(), std::out_of_range);

    SerializableTimeSpan s;
    s._day = 1;
    s._hour = -2;
    s._minute = 90;
    // Parts are summed with their signs: 24 h - 2 h + 90 min = 23 h 30 min.
    EXPECT_EQ(s.TimeSpan(), TimeSpan(0, 23, 30, 0));
    EXPECT_EQ(Span(0, 25, -60).TimeSpan(), TimeSpan(1, 0, 0, 0));
}
