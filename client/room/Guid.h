#pragma once
// A 128-bit request or room id: fresh ones from the platform's random device, text in the
// 36-character hyphenated lower-case form, and a 32-bit hash code (the xor of its four words).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Halvrek::Client {

struct Guid {
    std::array<uint8_t, 16> Bytes{};

    [[nodiscard]] static Guid NewGuid();
    [[nodiscard]] static Guid Empty() { return {}; }
    [[nodiscard]] static std::optional<Guid> Parse(std::string_view text);
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] int32_t GetHashCode() const;
    [[nodiscard]] bool IsEmpty() const { return *this == Guid{}; }
    bool operator==(const Guid&) const = default;
};

}  // namespace Halvrek::Client
