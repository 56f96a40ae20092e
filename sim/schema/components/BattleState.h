#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Phase of the battle state machine. Stored, serialised and compared as its 32-bit value.
enum class BattleState : int32_t {
    Waiting = 0,
    Running = 1,
    Ended = 2,
};

}  // namespace Halvrek::Systems
