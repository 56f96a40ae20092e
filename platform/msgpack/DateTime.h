#pragma once
// A calendar date and time: signed 64-bit count of 100-ns ticks since 0001-01-01T00:00:00 (proleptic
// Gregorian) and a kind. The zero value (tick 0, unspecified) means "not set" throughout the meta model.
// Comparisons and differences look at the ticks alone, never at the kind.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::Wire {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : int32_t { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;   // 9999-12-31T23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000; // 1970-01-01T00:00:00
    static constexpr int64_t UnixEpochSeconds = 62'135'596'800;

    constexpr DateTime() = default;
    // Throws std::out_of_range when ticks lie outside 0..MaxTicks.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range naming the fields when they do not form a real date and time
    // (30 February, month 13, hour 24, year 0 or 10000...).
    DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

    // The non-throwing road: no value when the fields are not a valid date and time.
    [[nodiscard]] static std::optional<DateTime> TryCreate(int32_t year, int32_t month, int32_t day, int32_t hour = 0,
                                                           int32_t minute = 0, int32_t second = 0,
                                                           int32_t millisecond = 0,
                                                           DateTimeKind kind = DateTimeKind::Unspecified);
    [[nodiscard]] static std::optional<DateTime> TryFromTicks(int64_t ticks,
                                                              DateTimeKind kind = DateTimeKind::Unspecified);

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch; // kind UTC

    [[nodiscard]] static DateTime UtcNow();
    [[nodiscard]] static DateTime Now();   // device-local, kind Local
    [[nodiscard]] static DateTime Today(); // 00:00 of the device-local date, kind Local

    [[nodiscard]] static constexpr bool IsLeapYear(int32_t year) {
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    }
    // 0 for a month outside 1..12.
    [[nodiscard]] static constexpr int32_t DaysInMonth(int32_t year, int32_t month) {
        constexpr int32_t days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (month < 1 || month > 12) return 0;
        return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
    }
    [[nodiscard]] static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind, 0); }

    [[nodiscard]] constexpr int64_t Ticks() const { return ticks_; }
    [[nodiscard]] constexpr DateTimeKind Kind() const { return kind_; }
    [[nodiscard]] DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, 0); }
    [[nodiscard]] TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
    [[nodiscard]] int32_t Year() const;
    [[nodiscard]] int32_t Month() const;
    [[nodiscard]] int32_t Day() const;
    [[nodiscard]] int32_t DayOfYear() const;
    [[nodiscard]] int32_t Hour() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerHour % 24); }
    [[nodiscard]] int32_t Minute() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    [[nodiscard]] int32_t Second() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    [[nodiscard]] int32_t Millisecond() const {
        return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
    }
    [[nodiscard]] Wire::DayOfWeek DayOfWeek() const {
        // 0001-01-01 was a Monday.
        return static_cast<Wire::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
    }

    // Every Add* keeps the kind and throws std::out_of_range when the result leaves 0..MaxTicks.
    // The double-valued ones round to the nearest millisecond, half away from zero.
    [[nodiscard]] DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    [[nodiscard]] DateTime Subtract(TimeSpan span) const;
    [[nodiscard]] TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    [[nodiscard]] DateTime AddTicks(int64_t ticks) const;
    [[nodiscard]] DateTime AddMilliseconds(double value) const;
    [[nodiscard]] DateTime AddSeconds(double value) const;
    [[nodiscard]] DateTime AddMinutes(double value) const;
    [[nodiscard]] DateTime AddHours(double value) const;
    [[nodiscard]] DateTime AddDays(double value) const;
    // Calendar months: the day is clipped to the length of the target month (31 Jan + 1 month = 28/29 Feb).
    [[nodiscard]] DateTime AddMonths(int32_t months) const;
    [[nodiscard]] DateTime AddYears(int32_t years) const;

    // Local -> UTC by the device's time-zone rules. Unspecified counts as local here, UTC stays.
    [[nodiscard]] DateTime ToUniversalTime() const;
    // UTC -> local. Unspecified counts as UTC here, local stays.
    [[nodiscard]] DateTime ToLocalTime() const;

    friend DateTime operator+(DateTime d, TimeSpan s) { return d.Add(s); }
    friend DateTime operator-(DateTime d, TimeSpan s) { return d.Subtract(s); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan s) { return *this = Add(s); }
    DateTime& operator-=(TimeSpan s) { return *this = Subtract(s); }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

    // ISO 8601 text: yyyy-MM-dd, optionally followed by 'T' or ' ' and HH:mm[:ss[.fffffff]], optionally
    // followed by 'Z' or an offset +hh:mm / -hh:mm. Without a zone the value is unspecified; with one it is
    // converted to the device's local time and has kind Local (the invariant parser's behaviour).
    [[nodiscard]] static std::optional<DateTime> TryParse(std::string_view text);
    // yyyy-MM-ddTHH:mm:ss.fffffff, then "Z" for UTC and the device offset for local.
    [[nodiscard]] std::string ToString() const;

private:
    constexpr DateTime(int64_t ticks, DateTimeKind kind, int) : ticks_(ticks), kind_(kind) {}
    void CivilDate(int32_t& year, int32_t& month, int32_t& day) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks, DateTimeKind::Utc, 0};

} // namespace Halvrek::Wire
