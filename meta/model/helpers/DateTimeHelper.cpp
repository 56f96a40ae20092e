/*
 * Answers weekday questions by arithmetic on the day number, with the overloads that take no date
 * passing today's to the ones that do.
 */
#include "meta/model/helpers/DateTimeHelper.h"

namespace Halvrek::SharedLogic::DateTimeHelper {

TimeSpan GetTimeSpanToSaturday(DateTime today) {
    const int d = static_cast<int>(today.DayOfWeek());
    return TimeSpan(6 - d, 0, 0, 0);
}
TimeSpan GetTimeSpanToSaturday() { return GetTimeSpanToSaturday(DateTime::Today()); }

TimeSpan GetTimeSpanToSunday(DateTime today) {
    const int d = static_cast<int>(today.DayOfWeek());
    // Sunday is day 0, so without the modulo a Sunday would give 7 days instead of 0.
    return TimeSpan((7 - d) % 7, 0, 0, 0);
}
TimeSpan GetTimeSpanToSunday() { return GetTimeSpanToSunday(DateTime::Today()); }

std::vector<DayOfWeek> GetDaysBetweenInclusive(DayOfWeek first, DayOfWeek last) {
    const int f = static_cast<int>(first);
    int l = static_cast<int>(last);
    // Friday to Monday becomes 5 to 8, which the modulo below turns into 5, 6, 0, 1.
    if (l < f) l += 7;
    std::vector<DayOfWeek> out;
    for (int d = f; d <= l; ++d) out.push_back(static_cast<DayOfWeek>(d % 7));
    return out;
}

bool IsDayOfWeekBetween(DateTime date, DayOfWeek first, DayOfWeek last) {
    const DayOfWeek day = date.DayOfWeek();
    for (DayOfWeek d : GetDaysBetweenInclusive(first, last))
        if (d == day) return true;
    return false;
}

DateTime GetNextWeekdayEnd(DateTime start, DayOfWeek day) {
    // From Wednesday to Monday this is (1 - 3 + 7) % 7 = 5; the added 7 keeps the dividend from
    // going negative.
    const int days = (static_cast<int>(day) - static_cast<int>(start.DayOfWeek()) + 7) % 7;
    return start.AddDays(days).Date().AddTicks(-1);
}

} // namespace Halvrek::SharedLogic::DateTimeHelper
