#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Which teams an aura or effect acts on. Stored, serialised and compared as its 32-bit value.
enum class AuraTarget : int32_t {
    Any = 0,
    Ally = 1,
    Enemy = 2,
};

// The value as a component template stores it.
struct AuraTarget_Prototype {
    int32_t Value = 0;
    constexpr operator AuraTarget() const { return static_cast<AuraTarget>(Value); }  // NOLINT: implicit on purpose
};

}  // namespace Halvrek::Systems
