#pragma once
// Standard Base64 with '=' padding and no line breaks.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvrek::Client::Base64 {

[[nodiscard]] std::string Encode(const std::vector<uint8_t>& bytes);
// None for text that is not padded standard Base64.
[[nodiscard]] std::optional<std::vector<uint8_t>> Decode(std::string_view text);

} // namespace Halvrek::Client::Base64
