#pragma once
// Weekday and date arithmetic of the meta rules. Weekdays: Sunday 0 .. Saturday 6.
#include <vector>

#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::SharedLogic::DateTimeHelper {

using Wire::DateTime;
using Wire::DayOfWeek;
using Wire::TimeSpan;

// Whole days from the device's local date (or the given day) to the next Saturday / Sunday; 0 on that day.
[[nodiscard]] TimeSpan GetTimeSpanToSaturday();
[[nodiscard]] TimeSpan GetTimeSpanToSaturday(DateTime today);
[[nodiscard]] TimeSpan GetTimeSpanToSunday();
[[nodiscard]] TimeSpan GetTimeSpanToSunday(DateTime today);

// The weekdays from first to last, both included, going forward and wrapping past Saturday.
[[nodiscard]] std::vector<DayOfWeek> GetDaysBetweenInclusive(DayOfWeek first, DayOfWeek last);
[[nodiscard]] bool IsDayOfWeekBetween(DateTime date, DayOfWeek first, DayOfWeek last);
// The last tick before the next occurrence of `day` at or after start's date begins; on that weekday
// already, the last tick of the day before start. Throws std::out_of_range at the first representable day.
[[nodiscard]] DateTime GetNextWeekdayEnd(DateTime start, DayOfWeek day);

} // namespace Halvrek::SharedLogic::DateTimeHelper
