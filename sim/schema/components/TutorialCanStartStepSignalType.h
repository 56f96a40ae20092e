#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Which squad death may start a tutorial step. Stored, serialised and compared as its 32-bit value.
enum class TutorialCanStartStepSignalType : int32_t {
    AllySquadDeath = 0,
    OpponentSquadDeath = 1,
};

}  // namespace Halvrek::Systems
