#pragma once
#include "platform/simkit/SimAssetId.h"

namespace Halvrek::SimKit {

class SimNavAgentConfig;

// Typed reference to an agent configuration asset; id 0 names none.
struct SimNavAgentConfigRef {
    using AssetType = SimNavAgentConfig;
    SimAssetId Id;
    constexpr bool operator==(const SimNavAgentConfigRef&) const = default;
};

}  // namespace Halvrek::SimKit
