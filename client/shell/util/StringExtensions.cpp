/*
 * Builds display texts and takes apart keys made of a base and a data part. The localising
 * functions and the time text draw on the current LocalizationTable, while the others work on
 * their arguments alone. Key and title handling share SplitAll, whose empty pieces matter to both:
 * they count towards the number of key parts and keep repeated blanks in a title.
 */
#include "client/shell/util/StringExtensions.h"

#include <cmath>

#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/NumberText.h"

namespace Halvrek::Client::Extensions::StringExtensions {

namespace {

// Yields at least one piece, even for empty text, and keeps empty ones: "a__b" gives "a", "" and
// "b". The pieces are views into text and must not outlive it.
std::vector<std::string_view> SplitAll(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// part must not be empty, or start would never advance. Text joined by a removal is not searched
// again: "ViViewew" without "View" leaves "View".
std::string RemoveAll(std::string_view text, std::string_view part) {
    std::string out;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(part, start);
        if (at == std::string_view::npos) {
            out += text.substr(start);
            return out;
        }
        out += text.substr(start, at - start);
        start = at + part.size();
    }
}

// Bytes of the first character of UTF-8 text.
size_t FirstCharacterLength(std::string_view word) {
    if (word.empty()) return 0;
    // Continuation bytes have the form 10xxxxxx; counting them in keeps the size tag from being
    // inserted inside a multi-byte character.
    size_t n = 1;
    while (n < word.size() && (static_cast<unsigned char>(word[n]) & 0xC0) == 0x80) ++n;
    return n;
}

} // namespace

std::string Localize(std::string_view key) {
    auto text = LocalizationTable::Current().Text(key);
    if (!text || text->empty()) return std::string(key);
    return *text;
}

std::string Localize(std::string_view key, const std::optional<std::string>& fallback) {
    // Unlike the overload without a fallback, a text that is present but empty is returned as it
    // is.
    if (auto text = LocalizationTable::Current().Text(key)) return *text;
    if (fallback && !fallback->empty()) return *fallback;
    return std::string(key);
}

std::string LocalizeFormatted(std::string_view key, const std::vector<std::string>& arguments) {
    return LocalizationTable::Current().Formatted(key, arguments);
}

std::string RemoveViewPart(std::string_view text) { return RemoveAll(text, "View"); }
std::string RemoveMediatorUIPart(std::string_view text) { return RemoveAll(text, "MediatorUI"); }

bool SplitComplexKey(std::string_view complexKey, std::string& baseKey, std::string& dataKey) {
    baseKey = std::string(complexKey);
    dataKey = "default";
    const auto pieces = SplitAll(complexKey, '_');
    // "a_b_c" has three pieces and is refused, leaving the whole text and "default" set above.
    // "a_" has two, so it succeeds with an empty data part.
    if (pieces.size() != 2) return false;
    baseKey = std::string(pieces[0]);
    dataKey = std::string(pieces[1]);
    return true;
}

std::string BasePartOfComplexKey(std::string_view complexKey) {
    const auto pieces = SplitAll(complexKey, '_');
    return std::string(pieces.size() == 2 ? pieces[0] : complexKey);
}

bool CompareWithComplexKey(std::string_view first, std::string_view second) {
    return first == BasePartOfComplexKey(second);
}

std::string UppercaseAsLowercase(std::string_view text, int32_t lowerSize) {
    std::string upper(text);
    // Only ASCII letters change; the bytes of other UTF-8 characters pass through untouched.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const std::string open = "<size=" + NumberText(lowerSize) + ">";
    std::string out;
    for (std::string_view word : SplitAll(upper, ' ')) {
        // An empty word has no second position: the tags go at its start.
        const size_t at = word == "OF" ? 0 : FirstCharacterLength(word);
        std::string piece(word);
        piece.insert(at, open);
        piece += "</size> ";
        out += piece;
    }
    // Drops the blank that follows the last closing tag. With lowerSize 20, "King of" becomes
    // "K<size=20>ING</size> <size=20>OF</size>".
    if (out.size() >= 2) out.pop_back();
    return out;
}

std::pair<std::string, std::string> AverageDeckCost(float average) {
    const float whole = std::trunc(average);
    // Scaling by ten puts the first decimal in front of the point: 4.875 gives 8.75, whose first
    // character is the digit wanted.
    const double fraction = (static_cast<double>(average) - static_cast<double>(whole)) * 10.0;
    const std::string digits = NumberText(fraction);
    return {NumberText(static_cast<int64_t>(whole)), "." + digits.substr(0, 1)};
}

std::string GetTimeLeftText(Wire::TimeSpan span) {
    auto unit = [](std::string_view key) { return LocalizationTable::Current().Text(key).value_or(""); };
    int32_t first, second;
    std::string firstUnit, secondUnit;
    // The totals choose the pair of units and the components fill it: 26 hours is more than one
    // total day, so it shows 1 day and 2 hours. A unit missing from the table becomes empty text.
    if (span.TotalDays() >= 1) {
        first = span.Days();
        second = span.Hours();
        firstUnit = unit("D");
        secondUnit = unit("H");
    } else if (span.TotalHours() >= 1) {
        first = span.Hours();
        second = span.Minutes();
        firstUnit = unit("H");
        secondUnit = unit("M");
    } else {
        first = span.Minutes();
        second = span.Seconds();
        firstUnit = unit("M");
        secondUnit = unit("S");
    }
    return LocalizationTable::Format("{0}{1} {2}{3}", {NumberText(first), firstUnit, NumberText(second), secondUnit});
}

} // namespace Halvrek::Client::Extensions::StringExtensions
