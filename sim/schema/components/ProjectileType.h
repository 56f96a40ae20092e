#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Kind of a projectile. Stored, serialised and compared as its 32-bit value.
enum class ProjectileType : int32_t {
    Arrow = 0,
    ShellOnGround = 1,
};

// The value as a component template stores it.
struct ProjectileType_Prototype {
    int32_t Value = 0;
    constexpr operator ProjectileType() const { return static_cast<ProjectileType>(Value); }  // NOLINT: implicit on purpose
};

}  // namespace Halvrek::Systems
