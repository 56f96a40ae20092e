#include "sim/rules/common/FPExtension.h"

namespace Halvrek::Common {

using SimKit::FixedPoint;
using SimKit::FixedVector3;

FixedPoint FPExtension::PowInt(FixedPoint value, int32_t power) {
    // The kit's power follows the same steps and stops early once the product stops changing, so
    // a huge power read from outside cannot stall the tick.
    return FixedPoint::PowInt(value, power);
}

FixedPoint FPExtension::AngleSignY(FixedVector3 from, FixedVector3 to) {
    const FixedPoint angle = FixedVector3::Angle(from, to);
    return FixedVector3::Cross(from, to).Y.RawValue < 0 ? -angle : angle;
}

FixedPoint FPExtension::AngleSignProjectY(const SimKit::EntityTransform& from, const SimKit::EntityTransform& to) {
    FixedVector3 a = from.Position;
    FixedVector3 b = to.Position;
    a.Y = FixedPoint::Zero;
    b.Y = FixedPoint::Zero;
    return AngleSignY(from.Forward(), (b - a).Normalized());
}

}  // namespace Halvrek::Common
