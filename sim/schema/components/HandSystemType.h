#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Which hand rules a battle uses. Stored, serialised and compared as its 32-bit value.
enum class HandSystemType : int32_t {
    Limited = 0,
    Endless = 1,
};

}  // namespace Halvrek::Systems
