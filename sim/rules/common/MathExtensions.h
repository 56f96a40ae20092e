#pragma once
// Segment and line intersection on the ground plane (X and Z; Y is ignored).
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"

namespace Halvrek::Common {

struct MathExtensions {
    // value, or the smallest positive FixedPoint (raw 1) for 0.
    [[nodiscard]] static SimKit::FixedPoint NonZero(SimKit::FixedPoint value);
    // Whether p0-p1 and p2-p3 cross properly; touching at an end point or overlapping collinear
    // segments do not count.
    [[nodiscard]] static bool DoSegmentsIntersect(SimKit::FixedVector3 p0, SimKit::FixedVector3 p1,
                                                  SimKit::FixedVector3 p2, SimKit::FixedVector3 p3);
    // The crossing point (Y = 0); false and the zero vector when the segments do not cross.
    static bool TryGetIntersectionPoint(SimKit::FixedVector3 p0, SimKit::FixedVector3 p1, SimKit::FixedVector3 p2,
                                        SimKit::FixedVector3 p3, SimKit::FixedVector3& point);
    // The line through p0 and p1 as a*x + b*z + c = 0.
    static void GetLineEquationCoeffs(SimKit::FixedVector3 p0, SimKit::FixedVector3 p1, SimKit::FixedPoint& a,
                                      SimKit::FixedPoint& b, SimKit::FixedPoint& c);
    // The crossing of two such lines (Y = 0); (0, 0, 0) for parallel lines.
    [[nodiscard]] static SimKit::FixedVector3 GetIntersectionPoint(SimKit::FixedPoint a0, SimKit::FixedPoint b0,
                                                                   SimKit::FixedPoint c0, SimKit::FixedPoint a1,
                                                                   SimKit::FixedPoint b1, SimKit::FixedPoint c1);
};

}  // namespace Halvrek::Common
