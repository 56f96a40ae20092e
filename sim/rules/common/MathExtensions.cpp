/*
 * Decides whether two ground-plane segments cross and, if so, where. The test uses only the signs
 * of cross products; once it passes, both segments become line equations that are solved together
 * for the point.
 */
#include "sim/rules/common/MathExtensions.h"

namespace Halvrek::Common {

using SimKit::FixedPoint;
using SimKit::FixedVector3;

namespace {

// Twice the signed area of triangle o, a, b on X and Z; the sign tells on which side of the line
// o-a the point b lies.
FixedPoint Cross(FixedVector3 o, FixedVector3 a, FixedVector3 b) {
    return (a.X - o.X) * (b.Z - o.Z) - (a.Z - o.Z) * (b.X - o.X);
}

int Sign(FixedPoint v) { return v.RawValue < 0 ? -1 : (v.RawValue > 0 ? 1 : 0); }

}  // namespace

FixedPoint MathExtensions::NonZero(FixedPoint value) { return value.RawValue == 0 ? FixedPoint::Epsilon : value; }

bool MathExtensions::DoSegmentsIntersect(FixedVector3 p0, FixedVector3 p1, FixedVector3 p2, FixedVector3 p3) {
    // The sign of d1 * d2 from the signs: the raw product overflows 64 bits for crosses of a few
    // hundred units and would then report the wrong side.
    const FixedPoint d1 = Cross(p2, p3, p0);
    const FixedPoint d2 = Cross(p2, p3, p1);
    // A zero sign, an end point on the other line, makes the product 0 and is rejected here.
    if (Sign(d1) * Sign(d2) >= 0) return false;
    const FixedPoint d3 = Cross(p0, p1, p3);
    const FixedPoint d4 = Cross(p0, p1, p2);
    return Sign(d3) * Sign(d4) < 0;
}

bool MathExtensions::TryGetIntersectionPoint(FixedVector3 p0, FixedVector3 p1, FixedVector3 p2, FixedVector3 p3,
                                             FixedVector3& point) {
    if (!DoSegmentsIntersect(p0, p1, p2, p3)) {
        point = FixedVector3{};
        return false;
    }
    FixedPoint a0, b0, c0, a1, b1, c1;
    GetLineEquationCoeffs(p0, p1, a0, b0, c0);
    GetLineEquationCoeffs(p2, p3, a1, b1, c1);
    point = GetIntersectionPoint(a0, b0, c0, a1, b1, c1);
    return true;
}

void MathExtensions::GetLineEquationCoeffs(FixedVector3 p0, FixedVector3 p1, FixedPoint& a, FixedPoint& b, FixedPoint& c) {
    a = p1.Z - p0.Z;
    b = p0.X - p1.X;
    c = (p1.X - p0.X) * p0.Z - p0.X * (p1.Z - p0.Z);
}

FixedVector3 MathExtensions::GetIntersectionPoint(FixedPoint a0, FixedPoint b0, FixedPoint c0, FixedPoint a1,
                                                  FixedPoint b1, FixedPoint c1) {
    // Cramer's rule. Segment (0,0)-(2,2) gives 2, -2, 0 and (0,2)-(2,0) gives -2, -2, 4, so d is
    // -8 and x and z are both 1.
    const FixedPoint d = a0 * b1 - a1 * b0;
    const FixedPoint x = (b0 * c1 + (-b1) * c0) / d;
    const FixedPoint z = (a1 * c0 + (-a0) * c1) / d;
    return {x, FixedPoint::Zero, z};
}

}  // namespace Halvrek::Common
