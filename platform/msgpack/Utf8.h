#pragma once
// UTF-8 checks and the replacement of malformed sequences by U+FFFD (one per maximal subpart).
#include <span>
#include <string>
#include <cstdint>

namespace Halvrek::Wire::Utf8 {

[[nodiscard]] bool IsValid(std::span<const uint8_t> bytes);
// The text with every malformed subpart replaced by EF BF BD.
[[nodiscard]] std::string Sanitize(std::span<const uint8_t> bytes);

} // namespace Halvrek::Wire::Utf8
