#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Order given to a squad. Stored, serialised and compared as its 32-bit value.
enum class OrderType : int32_t {
    Empty = 0,
    Cancel = 1,
    Defense = 2,
    Movement = 3,
    Attack = 4,
};

}  // namespace Halvrek::Systems
