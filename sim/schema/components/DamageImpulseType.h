#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// How a damage pushes its target. Stored, serialised and compared as its 32-bit value.
enum class DamageImpulseType : int32_t {
    Empty = 0,
    Hit = 1,
    Shot = 2,
    Explosion = 3,
    Collision = 4,
};

// The value as a component template stores it.
struct DamageImpulseType_Prototype {
    int32_t Value = 0;
    constexpr operator DamageImpulseType() const { return static_cast<DamageImpulseType>(Value); }  // NOLINT: implicit on purpose
};

}  // namespace Halvrek::Systems
