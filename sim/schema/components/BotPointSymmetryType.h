#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Symmetry of the bot map points between the two sides. Stored, serialised and compared as its 32-bit value.
enum class BotPointSymmetryType : int32_t {
    Diagonal = 0,
    Transverse = 1,
};

}  // namespace Halvrek::Systems
