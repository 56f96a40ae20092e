#pragma once
// Exact integer tests between segments, spheres, axis-aligned boxes and triangles on FixedPoint vectors.
// Hit positions along a segment are fractions in units of 2^-32 of the segment (0 = start, 2^32 = end),
// so hits of different shapes compare exactly. Coordinates are taken within +-2^20 units (beyond are
// clamped to it) and radii within 0..2^20.
#include <cstdint>
#include <optional>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"

namespace Halvrek::SimKit {

enum class SimColliderShape : int32_t {
    Sphere = 0,    // Center, Radius
    Box = 1,       // Center, HalfExtents (axis-aligned)
    Triangle = 2,  // A, B, C (both faces)
};

struct SimShape {
    SimColliderShape Shape = SimColliderShape::Sphere;
    FixedVector3 Center;
    FixedPoint Radius;
    FixedVector3 HalfExtents;
    FixedVector3 A, B, C;
};

struct SimPhysicsGeometry {
    static constexpr int64_t FractionOne = int64_t{1} << 32;

    // First point where the segment start-end touches the shape, as a fraction; a segment that starts
    // inside a sphere or box hits at 0. Nothing when it misses or the segment has no length.
    [[nodiscard]] static std::optional<int64_t> SegmentCast(const SimShape& shape, const FixedVector3& start, const FixedVector3& end);
    // start + (end - start) * fraction, rounded to the nearest raw step (halves away from zero).
    [[nodiscard]] static FixedVector3 PointAt(const FixedVector3& start, const FixedVector3& end, int64_t fraction);
    // Whether a sphere touches (or lies in) the shape; touching surfaces count.
    [[nodiscard]] static bool SphereOverlaps(const SimShape& shape, const FixedVector3& center, FixedPoint radius);
};

}  // namespace Halvrek::SimKit
