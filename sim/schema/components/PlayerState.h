#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Per-player state kept by the battle controller. Stored, serialised and compared as its 32-bit value.
enum class PlayerState : int32_t {
    None = 0,
    Connected = 1,
    Disconnected = 2,
    Bot = 3,
};

}  // namespace Halvrek::Systems
