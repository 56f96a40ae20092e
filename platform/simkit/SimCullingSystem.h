#pragma once
// The kit's culling system. Culling only limits what a client draws and predicts; this kit simulates
// every entity on every frame, so there is nothing to cull and the system's tick is empty. It keeps its
// place in a game's system list so the positions of the systems after it stay fixed.
#include "platform/simkit/FrameSystem.h"

namespace Halvrek::SimKit {

class SimCullingSystem : public FrameSystem {
public:
    void Update(Frame& /*frame*/) override {}
};

}  // namespace Halvrek::SimKit
