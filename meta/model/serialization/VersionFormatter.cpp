/*
 * Splits a version text at its dots, parses the first three parts as 32-bit integers and keeps a
 * fourth as unparsed text. The formatting methods rebuild text from the parsed numbers, so
 * "01.2.3" comes back as "1.2.3". The comparisons use the numbers alone.
 */
#include "meta/model/serialization/VersionFormatter.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace Halvrek::SharedLogic {
namespace {

// Decimal integer with optional surrounding white space and sign, as the invariant parser takes it.
int32_t ParsePart(std::string_view s) {
    // The characters are listed here so that the result does not depend on the locale.
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Catches an empty part, as in "1..3", and a sign with no digits.
    if (s.empty()) throw std::runtime_error("Input string was not in a correct format.");
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') throw std::runtime_error("Input string was not in a correct format.");
        v = v * 10 + (c - '0');
        // The limit is one above INT32_MAX so that the digits of -2147483648 get through; the
        // check after the sign refuses +2147483648. Testing after each digit also keeps the int64
        // from overflowing.
        if (v > int64_t{INT32_MAX} + 1) throw std::runtime_error("Value was either too large or too small for an Int32.");
    }
    if (negative) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) throw std::runtime_error("Value was either too large or too small for an Int32.");
    return static_cast<int32_t>(v);
}

} // namespace

VersionFormatter::VersionFormatter(std::string_view version) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = version.find('.', start);
        // The text after the last dot is always added, even when empty, so "" gives one part and
        // "1.2.3." gives four.
        parts.push_back(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 3 || parts.size() > 4) {
        throw std::invalid_argument("Version have invalid format " + std::string(version) + ". \n Should be 3 or 4 parts");
    }
    FirstPart = ParsePart(parts[0]);
    SecondPart = ParsePart(parts[1]);
    ThirdPart = ParsePart(parts[2]);
    AdditionalPart = parts.size() == 4 ? std::string(parts[3]) : std::string();
    // An empty fourth part counts as none, so "1.2.3." behaves like "1.2.3".
    HaveAdditionalPart = !AdditionalPart.empty();
}

std::string VersionFormatter::ToString() const {
    if (AdditionalPart.empty()) return fmt::format("{}.{}.{}", FirstPart, SecondPart, ThirdPart);
    return fmt::format("{}.{}.{}.{}", FirstPart, SecondPart, ThirdPart, AdditionalPart);
}

std::string VersionFormatter::GetFirstAndSecondAndAdditionalParts() const {
    // The flag decides here while ToString tests the text, so code that sets AdditionalPart
    // directly must set both.
    if (HaveAdditionalPart) return fmt::format("{}.{}.{}", FirstPart, SecondPart, AdditionalPart);
    return fmt::format("{}.{}", FirstPart, SecondPart);
}

bool VersionFormatter::Equals(const VersionFormatter& o) const {
    return FirstPart == o.FirstPart && SecondPart == o.SecondPart && ThirdPart == o.ThirdPart;
}

bool VersionFormatter::EqualsMajorPart(const VersionFormatter& o) const {
    // "0.23.0" and "0.23.7" match here but not in Equals.
    return FirstPart == o.FirstPart && SecondPart == o.SecondPart;
}

} // namespace Halvrek::SharedLogic
