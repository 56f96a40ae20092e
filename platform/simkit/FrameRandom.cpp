/*
 * Turns two draws of the generator into a point of the unit disc, and passes its whole state
 * through a BitBuffer as one value.
 */
#include "platform/simkit/FrameRandom.h"

#include "platform/simkit/BitBuffer.h"
#include "platform/simkit/FixedMath.h"

namespace Halvrek::SimKit {

FixedVector2 FrameRandom::InsideUnitCircle() {
    const FixedPoint r = Next(FixedPoint::Zero, FixedPoint::One);
    const FixedPoint angle = Next(FixedPoint::Zero, FixedMath::PiTimes2);
    FixedPoint s, c;
    FixedMath::SinCos(angle, s, c);
    return {r * c, r * s};
}

void FrameRandom::Serialize(BitBuffer& buffer) {
    buffer.Serialize(State);
}

}  // namespace Halvrek::SimKit
