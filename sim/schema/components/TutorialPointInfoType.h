#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Point information shown by a tutorial step. Stored, serialised and compared as its 32-bit value.
enum class TutorialPointInfoType : int32_t {
    AllySquadDeath = 0,
    OpponentSquadDeath = 1,
};

}  // namespace Halvrek::Systems
