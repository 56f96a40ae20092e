#pragma once
// A player's presence, as the client reports it to the hub and as profiles and friend states carry it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Halvrek::SharedLogic::Messages {

enum class PlayerGameStatus : int32_t {
    InLobby = 0,
    InBattle = 1,
    GameHidden = 2,
    Offline = 3,
};

inline constexpr std::array<std::string_view, 4> PlayerGameStatusNames{"InLobby", "InBattle", "GameHidden", "Offline"};

// The member name of a value; empty for a value that names no member.
[[nodiscard]] constexpr std::string_view EnumName(PlayerGameStatus value) {
    const auto i = static_cast<int64_t>(value);
    return i >= 0 && i < static_cast<int64_t>(PlayerGameStatusNames.size()) ? PlayerGameStatusNames[static_cast<size_t>(i)]
                                                                             : std::string_view{};
}

}  // namespace Halvrek::SharedLogic::Messages
