#pragma once
// The kind of the current battle, as the game director tells it; one definition for the room side,
// the battle rewards and the battle client.
#include <cstdint>

namespace Halvrek::Client {

enum class GameType : int32_t { None = 0, Multiplayer = 1, Training = 2, Tutorial = 3, FakeMultiplayer = 4, Friendly = 5 };

}  // namespace Halvrek::Client
