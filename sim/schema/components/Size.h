#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Size of a squad card. Stored, serialised and compared as its 32-bit value.
enum class Size : int32_t {
    Small = 0,
    Medium = 1,
    Large = 2,
};

}  // namespace Halvrek::Systems
