#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Where a flag stands as seen from team 0. Stored, serialised and compared as its 32-bit value.
enum class FlagPositionType : int32_t {
    Near = 0,
    Mid = 1,
    Far = 2,
};

// The value as a component template stores it.
struct FlagPositionType_Prototype {
    int32_t Value = 0;
    constexpr operator FlagPositionType() const { return static_cast<FlagPositionType>(Value); }  // NOLINT: implicit on purpose
};

}  // namespace Halvrek::Systems
