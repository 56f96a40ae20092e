#pragma once
// What DateSettings and SerializableDate share: building a date-time from calendar fields and
// reading a "month/day/year" text.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::Common::CalendarFields {

[[nodiscard]] std::optional<Wire::DateTime> TryMake(int32_t year, int32_t month, int32_t day, int32_t hour,
                                                    int32_t minute);
// Throws std::out_of_range with the fields in the message.
[[nodiscard]] Wire::DateTime Make(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute);

struct MonthDayYear {
    int32_t month;
    int32_t day;
    int32_t year;
};
// Splits at every "/" and reads the first three pieces as decimal integers (optional sign, white
// space around). Throws std::invalid_argument naming the text.
[[nodiscard]] MonthDayYear ParseMonthDayYear(std::string_view text);

}  // namespace Halvrek::SharedLogic::Common::CalendarFields
