#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Condition of a description tutorial step. Stored, serialised and compared as its 32-bit value.
enum class TutorialDescriptionConditionType : int32_t {
    Empty = 0,
    SquadAtTargetPoint = 1,
};

}  // namespace Halvrek::Systems
