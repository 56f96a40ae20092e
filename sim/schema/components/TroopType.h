#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// A troop is one body or a squad of units. Stored, serialised and compared as its 32-bit value.
enum class TroopType : int32_t {
    Single = 0,
    Group = 1,
};

// The value as a component template stores it.
struct TroopType_Prototype {
    int32_t Value = 0;
    constexpr operator TroopType() const { return static_cast<TroopType>(Value); }  // NOLINT: implicit on purpose
};

}  // namespace Halvrek::Systems
