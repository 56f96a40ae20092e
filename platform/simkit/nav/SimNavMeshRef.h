#pragma once
#include "platform/simkit/SimAssetId.h"

namespace Halvrek::SimKit {

class SimNavMesh;

// Typed reference to a navigation mesh asset; id 0 names none.
struct SimNavMeshRef {
    using AssetType = SimNavMesh;
    SimAssetId Id;
    constexpr bool operator==(const SimNavMeshRef&) const = default;
};

}  // namespace Halvrek::SimKit
