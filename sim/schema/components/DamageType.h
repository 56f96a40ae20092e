#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Kind of a damage. Stored, serialised and compared as its 32-bit value.
enum class DamageType : int32_t {
    None = 0,
    Melee = 1,
    Arrow = 2,
    Explosion = 3,
    Magic = 4,
};

// The value as a component template stores it.
struct DamageType_Prototype {
    int32_t Value = 0;
    constexpr operator DamageType() const { return static_cast<DamageType>(Value); }  // NOLINT: implicit on purpose
};

}  // namespace Halvrek::Systems
