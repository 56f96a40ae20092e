#pragma once
// Stands in at position 1 for the kit's culling system, which our kit does not have yet. Culling
// decides only what the client draws, never the battle state, so it does nothing here.
#include "platform/simkit/FrameSystem.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class StandInSimCullingSystem : public SimKit::FrameSystem {
public:
    static constexpr SystemId Id = SystemId::SimCullingSystem;
    void Update(SimKit::Frame& /*frame*/) override {}
};

}  // namespace Halvrek::Systems
