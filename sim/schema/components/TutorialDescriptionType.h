#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Description shown by a tutorial step. Stored, serialised and compared as its 32-bit value.
enum class TutorialDescriptionType : int32_t {
    Flags = 0,
    WinPointsProgress = 1,
    Empty = 2,
    ManaCost = 3,
    KeepFighting = 4,
    FlagsAndWinPointsProgress = 5,
    TowersAndPortal = 6,
};

}  // namespace Halvrek::Systems
