/*
 * Turns draws from the frame's shared RngSession into disc points, rotations and indices. Each
 * call advances that source, so adding, dropping or reordering calls changes later results.
 */
#include "sim/rules/common/RNGHelper.h"

#include "platform/simkit/FixedMath.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Common {

using SimKit::FixedPoint;

SimKit::FixedVector2 RNGHelper::InsideUnitCircle(SimKit::Frame& frame) {
    SimKit::FrameRandom& rng = Systems::Globals(frame).RngSession;
    // Radius first, then angle: swapping the draws changes the point. About half the points land
    // within radius 0.5, a quarter of the area.
    const FixedPoint r = rng.Next(FixedPoint::Zero, FixedPoint::One);
    const FixedPoint theta = rng.Next(FixedPoint::Zero, SimKit::FixedMath::PiTimes2);
    return {r * SimKit::FixedMath::Cos(theta), r * SimKit::FixedMath::Sin(theta)};
}

SimKit::FixedQuaternion RNGHelper::GetRandom360UpRotation(SimKit::Frame& frame) {
    const FixedPoint angle = Systems::Globals(frame).RngSession.Next(FixedPoint::Zero, SimKit::FixedMath::Degrees360);
    return SimKit::FixedQuaternion::Euler(FixedPoint::Zero, angle, FixedPoint::Zero);
}

int32_t RNGHelper::GetRandomArrayIndex(SimKit::Frame& frame, int32_t maxIndex) {
    return Systems::Globals(frame).RngSession.Next(0, maxIndex);
}

}  // namespace Halvrek::Common
