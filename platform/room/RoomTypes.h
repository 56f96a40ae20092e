#pragma once
// The room service's shared vocabulary: typed properties, room options, players and the codes of
// refused joins. Keys are texts; a property map keeps its keys sorted so every side sees one order.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Halvrek::Room {

using PropertyValue = std::variant<bool, int32_t, float, std::string>;
using Properties = std::map<std::string, PropertyValue>;

[[nodiscard]] std::string PropertyText(const PropertyValue& value);

struct RoomOptions {
    bool IsVisible = true;
    bool IsOpen = true;
    int32_t MaxPlayers = 2;
    int32_t PlayerTtlMs = 0;  // how long a dropped player's place is kept for a rejoin
    Properties CustomRoomProperties;
    std::vector<std::string> CustomRoomPropertiesForLobby;
    std::string Plugin;
};

struct RoomPlayer {
    int32_t ActorNumber = 0;
    bool IsInactive = false;
    std::string UserId;
    std::string NickName;
    Properties CustomProperties;
};

namespace ErrorCode {
inline constexpr int32_t GameFull = 32765;
inline constexpr int32_t GameDoesNotExist = 32758;
inline constexpr int32_t JoinFailedWithRejoinerNotFound = 32748;
inline constexpr int32_t NoRandomMatchFound = 32760;
inline constexpr int32_t InvalidOperation = -2;
}  // namespace ErrorCode

enum class DisconnectCause : int32_t {
    None = 0,
    Exception = 1,
    ServerTimeout = 2,
    ClientTimeout = 3,
    DisconnectByServerLogic = 4,
    DisconnectByServerReasonUnknown = 5,
    DisconnectByClientLogic = 6,
    ExceptionOnConnect = 7,
};
[[nodiscard]] const char* DisconnectCauseName(DisconnectCause cause);

// A lobby filter of the form "K op N AND K op N ..." with op one of == != < <= > >= and integer N,
// checked against a room's integer lobby properties; a filter that does not parse matches nothing.
[[nodiscard]] bool MatchesSqlFilter(const std::string& filter, const Properties& lobbyProperties, bool* parsed = nullptr);

}  // namespace Halvrek::Room
