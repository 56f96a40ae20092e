#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Battle speed; the value multiplies the tick length, so there is no 0. Stored, serialised and compared as its 32-bit value.
enum class BattleSpeed : int32_t {
    Normal = 1,
    X2 = 2,
    X3 = 3,
};

}  // namespace Halvrek::Systems
