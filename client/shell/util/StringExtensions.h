#pragma once
// Text helpers of the client: localisation with fallbacks, complex keys, small-capital titles and
// short display texts.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::Client::Extensions::StringExtensions {

// The table's text for the key; the key itself when the table has none or an empty text.
[[nodiscard]] std::string Localize(std::string_view key);
// The table's text; when it has none, the fallback, or the key when the fallback is absent or empty.
[[nodiscard]] std::string Localize(std::string_view key, const std::optional<std::string>& fallback);
[[nodiscard]] std::string LocalizeFormatted(std::string_view key, const std::vector<std::string>& arguments);

[[nodiscard]] inline bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
[[nodiscard]] inline bool IsNullOrEmpty(const char* text) { return !text || !*text; }
[[nodiscard]] inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

[[nodiscard]] std::string RemoveViewPart(std::string_view text);
[[nodiscard]] std::string RemoveMediatorUIPart(std::string_view text);

// "base_data": true with both parts for exactly one underscore; otherwise false, the whole text and "default".
bool SplitComplexKey(std::string_view complexKey, std::string& baseKey, std::string& dataKey);
[[nodiscard]] std::string BasePartOfComplexKey(std::string_view complexKey);
// first (not split) equals the base part of second.
[[nodiscard]] bool CompareWithComplexKey(std::string_view first, std::string_view second);

// Each word keeps its first letter at full size and the rest at lowerSize; the word "OF" is small whole.
[[nodiscard]] std::string UppercaseAsLowercase(std::string_view text, int32_t lowerSize);

// The whole part and the first decimal (truncated, never rounded) of an average cost: 4.875 -> "4", ".8".
[[nodiscard]] std::pair<std::string, std::string> AverageDeckCost(float average);

// The two largest units of a remaining time: "1D 2H", "5H 3M", "0M 45S" (units from the table).
[[nodiscard]] std::string GetTimeLeftText(Wire::TimeSpan span);

} // namespace Halvrek::Client::Extensions::StringExtensions
