#pragma once
#include <cstdint>

#include "platform/simkit/FixedPoint.h"

namespace Halvrek::SimKit {

// The kit's start settings of a simulation, the same for every participant.
struct SimulationConfig {
    // Most entities alive at once; creation beyond it fails with a logged error.
    int32_t EntityCapacity = 16384;
    // Tick length in seconds a new frame starts with (raw 4369 = 1/15 s).
    FixedPoint DeltaTime = FixedPoint::FromRaw(FixedPoint::OneRaw / 15);
    // Players of the session (frame.PlayerCount()).
    int32_t PlayerCount = 2;
};

}  // namespace Halvrek::SimKit
