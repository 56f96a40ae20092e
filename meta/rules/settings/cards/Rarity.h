#pragma once
// Card rarity. Rune stacks are found by member name, so the name table is part of the type.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings {

enum class Rarity : int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
    Hero = 4,
};

inline constexpr std::array<std::string_view, 5> RarityNames{
    "Common", "Rare", "Epic", "Legendary", "Hero",
};

// The member name of a value; empty for a value that names no member.
[[nodiscard]] constexpr std::string_view EnumName(Rarity value) {
    const auto i = static_cast<int64_t>(value);
    return i >= 0 && i < static_cast<int64_t>(RarityNames.size()) ? RarityNames[static_cast<size_t>(i)]
                                                                  : std::string_view{};
}

// The member name, or the decimal digits of a value that names no member.
[[nodiscard]] inline std::string ToString(Rarity value) {
    const std::string_view n = EnumName(value);
    return n.empty() ? std::to_string(static_cast<int64_t>(value)) : std::string(n);
}

}  // namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings
