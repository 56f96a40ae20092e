#pragma once
// The bounds of the local server's resources, in one place (the room service's are RoomServerLimits):
// what one client can make the server hold is limited whatever it sends or fails to read.
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace Halvrek::Server::Limits {

// Answers and pushes queued for one hub connection that does not read them; past it the connection
// is dropped.
inline constexpr size_t HubQueuedBytes = size_t{8} << 20;
// The whole TLS handshake of a web API connection.
inline constexpr std::chrono::milliseconds WebHandshake{5000};
// Battle results kept per player (the newest; the profile shows these), and the size of one.
inline constexpr int32_t BattleResultsKept = 50;
inline constexpr size_t BattleResultBytes = size_t{64} << 10;

}  // namespace Halvrek::Server::Limits
