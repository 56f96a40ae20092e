#pragma once
// The nation of a card. Rune stacks are found by member name, so the name table is part of the type.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings {

enum class Nation : int32_t {
    Rome = 0,
    Celt = 1,
    Africa = 2,
    China = 3,
    Hun = 4,
    Greek = 5,
};

inline constexpr std::array<std::string_view, 6> NationNames{
    "Rome", "Celt", "Africa", "China", "Hun", "Greek",
};

// The member name of a value; empty for a value that names no member.
[[nodiscard]] constexpr std::string_view EnumName(Nation value) {
    const auto i = static_cast<int64_t>(value);
    return i >= 0 && i < static_cast<int64_t>(NationNames.size()) ? NationNames[static_cast<size_t>(i)]
                                                                  : std::string_view{};
}

// The member name, or the decimal digits of a value that names no member.
[[nodiscard]] inline std::string ToString(Nation value) {
    const std::string_view n = EnumName(value);
    return n.empty() ? std::to_string(static_cast<int64_t>(value)) : std::string(n);
}

}  // namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings
