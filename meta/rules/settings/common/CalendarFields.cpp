/*
 * Turns calendar fields into a date-time and slash-separated text into fields. The two halves are
 * independent: parsing checks only that the pieces are integers, while TryMake decides whether
 * fields form a real date, and Make turns its empty result into an exception.
 */
#include "meta/rules/settings/common/CalendarFields.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace Halvrek::SharedLogic::Common::CalendarFields {

std::optional<Wire::DateTime> TryMake(int32_t year, int32_t month, int32_t day, int32_t hour,
                                      int32_t minute) {
    return Wire::DateTime::TryCreate(year, month, day, hour, minute, 0, 0, Wire::DateTimeKind::Unspecified);
}

Wire::DateTime Make(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute) {
    if (auto value = TryMake(year, month, day, hour, minute)) return *value;
    throw std::out_of_range(
        fmt::format("settings date {:04}-{:02}-{:02} {:02}:{:02} (year-month-day hour:minute) "
                    "is not a valid date and time",
                    year, month, day, hour, minute));
}

namespace {

bool IsSpace(char c) {
    // Direct comparisons keep the result independent of the locale and of whether char is signed.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::optional<int32_t> ParseInt(std::string_view piece) {
    while (!piece.empty() && IsSpace(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && IsSpace(piece.back())) piece.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus, so the plus is removed by hand. "+-5" must
    // then be refused, or it would be read as -5.
    if (!piece.empty() && piece.front() == '+') {
        piece.remove_prefix(1);
        if (!piece.empty() && piece.front() == '-') return std::nullopt;
    }
    if (piece.empty()) return std::nullopt;
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // A number too large for int32_t sets ec; for "15th" parsing succeeds but stops after 15,
    // which the end test catches.
    if (ec != std::errc{} || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

}  // namespace

MonthDayYear ParseMonthDayYear(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t slash = text.find('/', start);
        // "3/15/2023" gives "3", "15" and "2023". Text without a slash, even empty text, still
        // gives one piece.
        pieces.push_back(
            text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    if (pieces.size() < 3)
        throw std::invalid_argument(fmt::format("date text \"{}\" is not month/day/year", text));
    int32_t values[3];
    for (size_t i = 0; i < 3; ++i) {
        const auto value = ParseInt(pieces[i]);
        if (!value)
            throw std::invalid_argument(
                fmt::format("date text \"{}\": \"{}\" is not an integer", text, pieces[i]));
        values[i] = *value;
    }
    // Ranges are not checked, so "13/40/2023" comes back as month 13, day 40.
    return {values[0], values[1], values[2]};
}

}  // namespace Halvrek::SharedLogic::Common::CalendarFields
