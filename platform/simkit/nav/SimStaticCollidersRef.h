#pragma once
#include "platform/simkit/SimAssetId.h"

namespace Halvrek::SimKit {

class SimStaticColliders;

// Typed reference to a static collider set asset; id 0 names none.
struct SimStaticCollidersRef {
    using AssetType = SimStaticColliders;
    SimAssetId Id;
    constexpr bool operator==(const SimStaticCollidersRef&) const = default;
};

}  // namespace Halvrek::SimKit
