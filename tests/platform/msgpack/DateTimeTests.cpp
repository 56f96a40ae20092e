/*
 * Checks DateTime and TimeSpan against fixed tick counts, calendar edges, time zone changes and
 * text forms. Both types count 100 ns ticks, DateTime from the start of year 1, and many checks
 * compare those ticks directly. DateTime equality ignores the kind, so the kind is asserted
 * separately wherever it matters. Tests that depend on the zone hold a ScopedTz, which changes the
 * environment of the whole process until it goes out of scope.
 */
#include "platform/msgpack/DateTime.h"

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include <gtest/gtest.h>

namespace Halvrek::Wire {
namespace {

// Pins the device time zone for one test and puts the old one back.
class ScopedTz {
public:
    explicit ScopedTz(const char* tz) {
        // The old value is copied because setenv may invalidate the pointer getenv returned. The
        // comma puts both assignments under the if.
        if (const char* old = std::getenv("TZ")) old_ = old, had_ = true;
        setenv("TZ", tz, 1);
        // The C library takes up the changed TZ here; localtime_r, for one, need not reread it by
        // itself.
        tzset();
    }
    ~ScopedTz() {
        // had_ tells a TZ that was unset from one that was set but empty, since old_ is empty in
        // both cases.
        if (had_) setenv("TZ", old_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::string old_;
    bool had_ = false;
};

TEST(DateTime, TicksOfKnownInstants) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // This is 737,790 days of 864,000,000,000 ticks each.
    EXPECT_EQ(DateTime(2021, 1, 1, DateTimeKind::Utc).Ticks(), 637'450'560'000'000'000);
    // A millisecond is 10,000 ticks, so .999 stops 9,999 ticks short of the last tick of the year
    // 9999.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9'999);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime().Kind(), DateTimeKind::Unspecified);
}

TEST(DateTime, CalendarFieldsRoundTrip) {
    struct Case { int y, m, d, h, mi, s, ms; };
    // 1600 and 2000 are leap years because 400 divides them. 1900 is not, so its March 1 directly
    // follows February 28.
    const Case cases[] = {{1, 1, 1, 0, 0, 0, 0},      {1600, 2, 29, 1, 2, 3, 4}, {1900, 3, 1, 23, 59, 59, 999},
                          {2000, 2, 29, 12, 0, 0, 0}, {2024, 12, 31, 6, 7, 8, 9}, {9999, 12, 31, 23, 59, 59, 999}};
    for (const auto& c : cases) {
        const DateTime d(c.y, c.m, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(d.Year(), c.y);
        EXPECT_EQ(d.Month(), c.m);
        EXPECT_EQ(d.Day(), c.d);
        EXPECT_EQ(d.Hour(), c.h);
        EXPECT_EQ(d.Minute(), c.mi);
        EXPECT_EQ(d.Second(), c.s);
        EXPECT_EQ(d.Millisecond(), c.ms);
    }
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // 31 days of January, 28 of February and one more make 60.
    EXPECT_EQ(DateTime(2023, 3, 1).DayOfYear(), 60);
}

TEST(DateTime, ImpossibleDatesFail) {
    EXPECT_THROW(DateTime(2021, 2, 30), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2021, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2021, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2021, 1, 1, 0, 60, 0), std::out_of_range);
    EXPECT_THROW(DateTime(int64_t{-1}), std::out_of_range);
    // TryCreate reports the same impossible dates as an empty optional instead of throwing.
    EXPECT_FALSE(DateTime::TryCreate(2021, 2, 30).has_value());
    EXPECT_FALSE(DateTime::TryCreate(0, 0, 0).has_value());
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29).has_value());
    try {
        (void)DateTime(2021, 2, 30);
    } catch (const std::out_of_range& e) {
        // The message has to name the refused date, with the month padded to two digits.
        EXPECT_NE(std::string(e.what()).find("2021-02-30"), std::string::npos);
    }
}

TEST(DateTime, DayOfWeekAndDatePart) {
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(2021, 1, 1).DayOfWeek(), DayOfWeek::Friday);
    EXPECT_EQ(DateTime(2024, 6, 2).DayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(DateTime(2024, 6, 8).DayOfWeek(), DayOfWeek::Saturday);
    const DateTime d(2024, 6, 8, 13, 14, 15, 16, DateTimeKind::Utc);
    // The right side is Unspecified and the left Utc; they still compare equal, hence the separate
    // check of the kind.
    EXPECT_EQ(d.Date(), DateTime(2024, 6, 8));
    EXPECT_EQ(d.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 13, 14, 15, 16));
}

TEST(DateTime, ArithmeticKeepsKindAndComparesTicksOnly) {
    const DateTime d(2021, 1, 31, 10, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(d.AddDays(1), DateTime(2021, 2, 1, 10, 0, 0));
    EXPECT_EQ(d.AddDays(1).Kind(), DateTimeKind::Utc);
    // Half a day back is twelve hours, from 10:00 on the 31st to 22:00 on the 30th.
    EXPECT_EQ(d.AddDays(-0.5), DateTime(2021, 1, 30, 22, 0, 0));
    EXPECT_EQ(d.AddHours(14), DateTime(2021, 2, 1));
    EXPECT_EQ(d.AddMinutes(-1), DateTime(2021, 1, 31, 9, 59, 0));
    EXPECT_EQ(d.AddSeconds(1.5), DateTime(2021, 1, 31, 10, 0, 1, 500));
    // Double-valued additions round to whole milliseconds.
    EXPECT_EQ(d.AddSeconds(0.0004).Ticks(), d.Ticks());
    // Halves round away from zero: 0.0005 s is 0.5 ms and becomes 1 ms, and -0.5 ms below becomes
    // -1 ms. Rounding halves to even would give 0 in both cases.
    EXPECT_EQ(d.AddSeconds(0.0005).Ticks(), d.Ticks() + TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(d.AddMilliseconds(-0.5).Ticks(), d.Ticks() - TimeSpan::TicksPerMillisecond);
    // A day the target month lacks is cut to that month's last day: January 31 becomes February
    // 28, or February 29 when -11 months lead to 2020.
    EXPECT_EQ(d.AddMonths(1), DateTime(2021, 2, 28, 10, 0, 0));
    EXPECT_EQ(d.AddMonths(13), DateTime(2022, 2, 28, 10, 0, 0));
    EXPECT_EQ(d.AddMonths(-11), DateTime(2020, 2, 29, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(d + TimeSpan(1, 0, 0, 0), d.AddDays(1));
    EXPECT_EQ(d - TimeSpan(1, 0, 0, 0), d.AddDays(-1));
    EXPECT_EQ((d.AddDays(2) - d).TotalDays(), 2.0);
    EXPECT_EQ((d - d.AddSeconds(90)).TotalSeconds(), -90.0);
    EXPECT_EQ(DateTime::SpecifyKind(d, DateTimeKind::Local), d);
    EXPECT_LT(d, d.AddTicks(1));
    // Results outside the years 1 to 9999 throw at either end instead of wrapping round.
    EXPECT_THROW((void)DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW((void)DateTime::MinValue.AddDays(-1), std::out_of_range);
    EXPECT_THROW((void)DateTime::MinValue.Subtract(TimeSpan(1)), std::out_of_range);
    EXPECT_THROW((void)d.AddYears(8000), std::out_of_range);
}

TEST(DateTime, LocalAndUtcFollowTheDeviceZone) {
    // POSIX zone strings count the offset westward, so CET-1 is one hour ahead of UTC. Summer
    // time, two hours ahead, runs from the last Sunday of March to the last Sunday of October.
    ScopedTz tz("CET-1CEST,M3.5.0,M10.5.0/3");
    const DateTime winterLocal(2021, 1, 1, 1, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(winterLocal.ToUniversalTime(), DateTime(2021, 1, 1, 0, 0, 0));
    EXPECT_EQ(winterLocal.ToUniversalTime().Kind(), DateTimeKind::Utc);
    const DateTime summerLocal(2021, 7, 1, 12, 0, 0, DateTimeKind::Local);
    // Summer time applies in July, so 12:00 local is 10:00 UTC; the January case above shifts by
    // one hour only.
    EXPECT_EQ(summerLocal.ToUniversalTime(), DateTime(2021, 7, 1, 10, 0, 0));
    const DateTime utc(2021, 7, 1, 10, 0, 0, 250, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToLocalTime(), DateTime(2021, 7, 1, 12, 0, 0, 250));
    EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());
    // Unspecified counts as local going to UTC and as UTC going to local.
    EXPECT_EQ(DateTime(2021, 1, 1, 1, 0, 0).ToUniversalTime(), DateTime(2021, 1, 1, 0, 0, 0));
    EXPECT_EQ(DateTime(2021, 1, 1, 1, 0, 0).ToLocalTime(), DateTime(2021, 1, 1, 2, 0, 0));
}

// Local to UTC gives what the C library's mktime gives for every wall time, the hours that occur twice
// or never at the changes of offset included, in zones with and without summer time.
TEST(DateTime, LocalToUtcAgreesWithTheCLibrary) {
    // Lord Howe moves its clocks by only half an hour, and Kolkata keeps a constant offset of five
    // and a half hours.
    for (const char* zone : {"Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "Asia/Kolkata", "UTC"}) {
        ScopedTz tz(zone);
        const DateTime start(2023, 1, 1, 0, 0, 0, DateTimeKind::Local);
        // 35,136 quarter-hour steps cover 2023 and one day more. They advance the wall clock
        // itself, so they also land in the hours a zone skips.
        for (int64_t step = 0; step < 366 * 24 * 4; ++step) {
            const DateTime local = DateTime::SpecifyKind(start.AddMinutes(static_cast<double>(step * 15)), DateTimeKind::Local);
            std::tm tm{};
            tm.tm_year = local.Year() - 1900;
            tm.tm_mon = local.Month() - 1;
            tm.tm_mday = local.Day();
            tm.tm_hour = local.Hour();
            tm.tm_min = local.Minute();
            // -1 leaves it to mktime to decide whether summer time applies.
            tm.tm_isdst = -1;
            const int64_t expected = static_cast<int64_t>(std::mktime(&tm));
            // Ticks count from year 1, so the seconds up to 1970 are taken off to match mktime.
            const int64_t actual = local.ToUniversalTime().Ticks() / TimeSpan::TicksPerSecond - DateTime::UnixEpochSeconds;
            // ASSERT ends the test at the first mismatch, which keeps one wrong offset from
            // printing thousands of failures.
            ASSERT_EQ(actual, expected) << zone << " " << local.ToString();
        }
    }
}

TEST(DateTime, ParsesIsoText) {
    EXPECT_EQ(DateTime::TryParse("2023-03-01T10:00:00"), DateTime(2023, 3, 1, 10, 0, 0));
    EXPECT_EQ(DateTime::TryParse("2023-03-01T10:00:00")->Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime::TryParse("2023-03-01"), DateTime(2023, 3, 1));
    EXPECT_EQ(DateTime::TryParse(" 2023-03-01 10:05 "), DateTime(2023, 3, 1, 10, 5, 0));
    // Seven fraction digits reach down to single ticks, so .1234567 adds 1,234,567 of them.
    EXPECT_EQ(DateTime::TryParse("2023-03-01T10:00:00.1234567")->Ticks(),
              DateTime(2023, 3, 1, 10, 0, 0).Ticks() + 1'234'567);
    for (const char* bad : {"", "2023-02-30", "2023-3-1", "2023-03-01T25:00", "2023-03-01T10:00:00x", "tomorrow"}) {
        EXPECT_FALSE(DateTime::TryParse(bad).has_value()) << bad;
    }
    // UTC-2 means two hours ahead of UTC. Text that carries an offset is converted to local time:
    // 10:00Z becomes 12:00, and 10:00+01:00 is 09:00 UTC and becomes 11:00.
    ScopedTz tz("UTC-2");
    const auto zoned = DateTime::TryParse("2023-03-01T10:00:00Z");
    ASSERT_TRUE(zoned.has_value());
    EXPECT_EQ(zoned->Kind(), DateTimeKind::Local);
    EXPECT_EQ(*zoned, DateTime(2023, 3, 1, 12, 0, 0));
    EXPECT_EQ(DateTime::TryParse("2023-03-01T10:00:00+01:00"), DateTime(2023, 3, 1, 11, 0, 0));
}

TEST(TimeSpan, ComponentsAndTotals) {
    const TimeSpan s(1, 2, 3, 4, 5);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 2);
    EXPECT_EQ(s.Minutes(), 3);
    EXPECT_EQ(s.Seconds(), 4);
    EXPECT_EQ(s.Milliseconds(), 5);
    // Negating a span negates its components too.
    EXPECT_EQ((-s).Hours(), -2);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 36, 0, 0).TotalDays(), 1.5);
    // Three arguments are hours, minutes and seconds, and they may cancel out: one hour less 60
    // minutes is zero.
    EXPECT_EQ(TimeSpan(1, -60, 0).TotalMinutes(), 0.0);
    // 1.0005 s is 1000.5 ms, which rounds up to 1001 ms or 10,010,000 ticks.
    EXPECT_EQ(TimeSpan::FromSeconds(1.0005).Ticks(), 10'010'000);
    EXPECT_EQ(TimeSpan::FromDays(-1.5), -TimeSpan(1, 12, 0, 0));
    EXPECT_EQ(TimeSpan::FromMinutes(90), TimeSpan(1, 30, 0));
    EXPECT_THROW((void)TimeSpan::FromDays(1e20), std::overflow_error);
    EXPECT_EQ(TimeSpan(5).Duration(), (-TimeSpan(5)).Duration());
}

TEST(TimeSpan, ParseAndPrint) {
    struct Case { const char* text; TimeSpan expected; };
    // A lone number means days, and two fields mean hours and minutes. Days may be set off by a
    // dot or, when all four fields are given, by a colon.
    const Case cases[] = {
        {"0", TimeSpan::Zero},
        {"7", TimeSpan(7, 0, 0, 0)},
        {"01:30", TimeSpan(1, 30, 0)},
        {"1:02:03", TimeSpan(1, 2, 3)},
        {"2.03:04:05", TimeSpan(2, 3, 4, 5)},
        {"2.03:04", TimeSpan(2, 3, 4, 0)},
        {"2:03:04:05", TimeSpan(2, 3, 4, 5)},
        {"-00:00:01.5", -TimeSpan(0, 0, 0, 1, 500)},
        {" 00:00:00.0000001 ", TimeSpan(1)},
    };
    for (const auto& c : cases) {
        const auto parsed = TimeSpan::TryParse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
    // Hours stop at 23 and minutes at 59, a fraction has at most seven digits, and a day count
    // with a dot needs a full time after it.
    for (const char* bad : {"", "abc", "24:00", "00:60", "1.", "1.2", "00:00:00.12345678", "1:2:3:4:5", "--1"}) {
        EXPECT_FALSE(TimeSpan::TryParse(bad).has_value()) << bad;
    }
    EXPECT_EQ(TimeSpan(2, 3, 4, 5).ToString(), "2.03:04:05");
    EXPECT_EQ((-TimeSpan(0, 0, 0, 1, 500)).ToString(), "-00:00:01.5000000");
    // The smallest span has no positive counterpart in 64 bits, so printing it cannot rely on
    // plain negation.
    EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");
    EXPECT_EQ(TimeSpan::TryParse(TimeSpan(3, 4, 5, 6, 7).ToString()), TimeSpan(3, 4, 5, 6, 7));
}

} // namespace
} // namespace Halvrek::Wire
