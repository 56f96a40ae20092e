#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// State of a trap. Stored, serialised and compared as its 32-bit value.
enum class TrapStatus : int32_t {
    Active = 0,
    Reloading = 1,
};

// The value as a component template stores it.
struct TrapStatus_Prototype {
    int32_t Value = 0;
    constexpr operator TrapStatus() const { return static_cast<TrapStatus>(Value); }  // NOLINT: implicit on purpose
};

}  // namespace Halvrek::Systems
