#pragma once
// The meta game's battle modes. Models that are bound to a mode keep it as a plain 32-bit id;
// event quests are grouped by the member name.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Halvrek::SharedLogic::PlayerData::CardsData {

enum class BattleMode : int32_t {
    FlagCapture = 0,
    WinPoints = 1,
    FlagPoints = 2,
    EndlessDeck = 3,
    KingOfTheHill = 4,
    AutoBattle = 5,
};

inline constexpr std::array<std::string_view, 6> BattleModeNames{
    "FlagCapture", "WinPoints", "FlagPoints", "EndlessDeck", "KingOfTheHill", "AutoBattle",
};

// The member name of a value; empty for a value that names no member.
[[nodiscard]] constexpr std::string_view EnumName(BattleMode value) {
    const auto i = static_cast<int64_t>(value);
    return i >= 0 && i < static_cast<int64_t>(BattleModeNames.size())
               ? BattleModeNames[static_cast<size_t>(i)]
               : std::string_view{};
}

// The member name, or the decimal digits of a value that names no member.
[[nodiscard]] inline std::string ToString(BattleMode value) {
    const std::string_view n = EnumName(value);
    return n.empty() ? std::to_string(static_cast<int64_t>(value)) : std::string(n);
}

}  // namespace Halvrek::SharedLogic::PlayerData::CardsData
