/*
 * Parses "month/day/year" text into the record's fields piece by piece, without checking that the
 * numbers form a real date.
 */
#include "client/shell/util/SerializableDate.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace Halvrek::Client::Common {

namespace {
int32_t ParseDecimal(std::string_view piece) {
    // Decimal integer with optional surrounding blanks and sign, as the invariant integer parser takes it.
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so the plus is removed by hand.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // Checking the end pointer rejects trailing characters such as "12a"; the error code covers
    // values beyond int32_t.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size())
        throw std::invalid_argument("not a decimal integer: \"" + std::string(piece) + "\"");
    return value;
}
} // namespace

void SerializableDate::SetDate(std::string_view text) {
    int32_t* targets[3] = {&Month, &Day, &Year};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        if (start > text.size()) throw std::invalid_argument("a date needs month/day/year");
        const size_t at = text.find('/', start);
        const std::string_view piece = text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        *targets[i] = ParseDecimal(piece);
        // One past the end marks that no piece is left: "5/12" sets Month and Day, then throws on
        // the third round. Text after a third slash is never looked at.
        start = at == std::string_view::npos ? text.size() + 1 : at + 1;
    }
}

} // namespace Halvrek::Client::Common
