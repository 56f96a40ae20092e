#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Lane of a building zone or tower. Stored, serialised and compared as its 32-bit value.
enum class LaneType : int32_t {
    None = -1,
    Left = 0,
    Mid = 1,
    Right = 2,
};

// The value as a component template stores it.
struct LaneType_Prototype {
    int32_t Value = 0;
    constexpr operator LaneType() const { return static_cast<LaneType>(Value); }  // NOLINT: implicit on purpose
};

}  // namespace Halvrek::Systems
