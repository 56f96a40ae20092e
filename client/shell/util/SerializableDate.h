#pragma once
// Plain date and time-span records that data assets hold (minutes precision).
#include <cstdint>
#include <string_view>

#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::Client::Common {

struct SerializableDate {
    int32_t Day = 0;
    int32_t Month = 0;
    int32_t Year = 0;
    int32_t Hour = 0;
    int32_t Minute = 0;

    SerializableDate() = default;
    explicit SerializableDate(Wire::DateTime value)
        : Day(value.Day()), Month(value.Month()), Year(value.Year()), Hour(value.Hour()), Minute(value.Minute()) {}

    // Second 0, no time-zone kind. Throws std::out_of_range for fields that are not a date.
    [[nodiscard]] Wire::DateTime DateTime() const { return Wire::DateTime(Year, Month, Day, Hour, Minute, 0); }
    // "month/day/year": the first three "/"-separated pieces as decimal integers. Throws
    // std::invalid_argument for anything else; the fields parsed before the bad piece keep their values.
    void SetDate(std::string_view text);
};

struct SerializableTimeSpan {
    int32_t Day = 0;
    int32_t Hour = 0;
    int32_t Minute = 0;

    SerializableTimeSpan() = default;
    explicit SerializableTimeSpan(Wire::TimeSpan span) : Day(span.Days()), Hour(span.Hours()), Minute(span.Minutes()) {}
    [[nodiscard]] Wire::TimeSpan TimeSpan() const { return Wire::TimeSpan(Day, Hour, Minute, 0); }
};

} // namespace Halvrek::Client::Common
