#pragma once
// The kit's physics configuration slot in the frame globals. The physics scene of our kit takes its
// settings from its own components and assets, so the record carries nothing yet.
#include <cstdint>

namespace Halvrek::Systems {

struct PhysicsSceneSettings {
    [[nodiscard]] static constexpr int32_t GetHash() { return 1279; }
    bool operator==(const PhysicsSceneSettings&) const = default;
};

}  // namespace Halvrek::Systems
