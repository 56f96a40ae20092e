#pragma once
#include <compare>
#include <cstdint>
#include <ostream>

#include "platform/simkit/FrameBool.h"  // kept for code that took FrameBool from here

namespace Halvrek::SimKit {

// Reference to an entity: slot index and the slot's version when the handle was made.
// The default value (version 0) means none; live entities always have a version of at least 1.
struct EntityHandle {
    int32_t Index = 0;
    int32_t Version = 0;

    [[nodiscard]] constexpr bool IsNone() const { return Version == 0; }
    constexpr auto operator<=>(const EntityHandle&) const = default;

    static const EntityHandle None;
};
inline constexpr EntityHandle EntityHandle::None{};

inline std::ostream& operator<<(std::ostream& os, EntityHandle h) {
    return os << "entity " << h.Index << ":" << h.Version;
}

}  // namespace Halvrek::SimKit
