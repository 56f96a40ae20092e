#pragma once
// Random helpers over the battle's one random source (the frame's RngSession).
#include <cstdint>

#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/FixedVector2.h"
#include "platform/simkit/Frame.h"

namespace Halvrek::Common {

struct RNGHelper {
    // A point of the unit disc from two draws: radius in [0, 1), then angle in [0, 2 pi). The
    // radius is not square-rooted, so points gather toward the centre.
    [[nodiscard]] static SimKit::FixedVector2 InsideUnitCircle(SimKit::Frame& frame);
    // A turn about the up axis by one draw in [0, 360) degrees.
    [[nodiscard]] static SimKit::FixedQuaternion GetRandom360UpRotation(SimKit::Frame& frame);
    // One integer draw in [0, maxIndex).
    [[nodiscard]] static int32_t GetRandomArrayIndex(SimKit::Frame& frame, int32_t maxIndex);
};

}  // namespace Halvrek::Common
