#pragma once
// FixedPoint powers and signed angles.
#include <cstdint>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/nav/EntityTransform.h"

namespace Halvrek::Common {

struct FPExtension {
    // value^power: 0 for a zero value (whatever the power), 1.0 for power 0; a negative power takes
    // the reciprocal (raw 2^32 / raw value) first and then multiplies |power| times, each product
    // the raw product shifted right by 16.
    [[nodiscard]] static SimKit::FixedPoint PowInt(SimKit::FixedPoint value, int32_t power);
    // The angle between the vectors in degrees (0 to 180), negative when (from x to).Y < 0.
    [[nodiscard]] static SimKit::FixedPoint AngleSignY(SimKit::FixedVector3 from, SimKit::FixedVector3 to);
    // AngleSignY of from's forward vector (as it is) and the normalised ground-plane direction from
    // from's position to to's position.
    [[nodiscard]] static SimKit::FixedPoint AngleSignProjectY(const SimKit::EntityTransform& from,
                                                              const SimKit::EntityTransform& to);
};

}  // namespace Halvrek::Common
