#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// The aura effect a unit currently shows. Stored, serialised and compared as its 32-bit value.
enum class AuraEffectType : int32_t {
    Empty = 0,
    CriticalHit = 1,
    HawkEye = 2,
    Heal = 3,
};

// The value as a component template stores it.
struct AuraEffectType_Prototype {
    int32_t Value = 0;
    constexpr operator AuraEffectType() const { return static_cast<AuraEffectType>(Value); }  // NOLINT: implicit on purpose
};

}  // namespace Halvrek::Systems
