#pragma once
// The kind of a catalogue card.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Halvrek::SharedLogic::Source::CardData {

enum class CardType : int32_t {
    Swordsman = 0,
    Spearman = 1,
    Archer = 2,
    HorseSwordsman = 3,
    HorseSpearman = 4,
    HorseArcher = 5,
    WarMachine = 6,
    Special = 7,
    Spell = 8,
    Commander = 9,
    Portal = 10,
    Tower = 11,
};

inline constexpr std::array<std::string_view, 12> CardTypeNames{
    "Swordsman",  "Spearman", "Archer", "HorseSwordsman", "HorseSpearman", "HorseArcher",
    "WarMachine", "Special",  "Spell",  "Commander",      "Portal",        "Tower",
};

// The member name of a value; empty for a value that names no member.
[[nodiscard]] constexpr std::string_view EnumName(CardType value) {
    const auto i = static_cast<int64_t>(value);
    return i >= 0 && i < static_cast<int64_t>(CardTypeNames.size()) ? CardTypeNames[static_cast<size_t>(i)]
                                                                    : std::string_view{};
}

// The member name, or the decimal digits of a value that names no member.
[[nodiscard]] inline std::string ToString(CardType value) {
    const std::string_view n = EnumName(value);
    return n.empty() ? std::to_string(static_cast<int64_t>(value)) : std::string(n);
}

}  // namespace Halvrek::SharedLogic::Source::CardData
