#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// The rules a battle is played by. Stored, serialised and compared as its 32-bit value.
enum class BattleMode : int32_t {
    FlagCapture = 0,
    WinPoints = 1,
    FlagPoints = 2,
    EndlessDeck = 3,
    KingOfTheHill = 4,
    AutoBattle = 5,
};

}  // namespace Halvrek::Systems
