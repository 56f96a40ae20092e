/*
 * Implements both date records over the shared CalendarFields helpers, so they differ only in
 * member names and accept the same texts and dates.
 */
#include "meta/rules/settings/common/DateSettings.h"

#include "meta/rules/settings/common/CalendarFields.h"
#include "meta/rules/settings/common/SerializableDate.h"

namespace Halvrek::SharedLogic::Common {

Wire::DateTime DateSettings::DateTime() const {
    return CalendarFields::Make(Year, Month, Day, Hour, Minute);
}

std::optional<Wire::DateTime> DateSettings::TryDateTime() const {
    return CalendarFields::TryMake(Year, Month, Day, Hour, Minute);
}

void DateSettings::SetDate(std::string_view text) {
    // Parsing finishes before the first assignment, so a throw leaves the old date whole. A date
    // such as 2/30/2023 is stored without complaint and fails only when DateTime is called.
    const auto parsed = CalendarFields::ParseMonthDayYear(text);
    Month = parsed.month;
    Day = parsed.day;
    Year = parsed.year;
}

Wire::DateTime SerializableDate::DateTime() const {
    return CalendarFields::Make(_year, _month, _day, _hour, _minute);
}

std::optional<Wire::DateTime> SerializableDate::TryDateTime() const {
    return CalendarFields::TryMake(_year, _month, _day, _hour, _minute);
}

void SerializableDate::SetDate(std::string_view text) {
    const auto parsed = CalendarFields::ParseMonthDayYear(text);
    _month = parsed.month;
    _day = parsed.day;
    _year = parsed.year;
}

}  // namespace Halvrek::SharedLogic::Common
