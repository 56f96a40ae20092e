#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Why a battle ended; Commander is never set by a rule. Stored, serialised and compared as its 32-bit value.
enum class BattleFinishType : int32_t {
    Error = 0,
    Time = 1,
    Extermination = 2,
    Flags = 3,
    Points = 4,
    Commander = 5,
    Portal = 6,
    Concede = 7,
};

}  // namespace Halvrek::Systems
