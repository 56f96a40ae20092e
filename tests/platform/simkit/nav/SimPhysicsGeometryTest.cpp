/*
 * Checks the fixed-point segment casts and sphere overlaps of SimPhysicsGeometry against boxes,
 * spheres and triangles whose answers can be worked out by hand. A cast gives an optional fraction
 * of the segment, scaled by FractionOne, and PointAt turns that fraction into a position, so the
 * tests compare one or the other. The builders fill just the fields their shape uses. The last
 * test feeds the same functions, the nav mesh and the avoidance solver with coordinates at the
 * ends of the 64-bit raw range.
 */
#include "platform/simkit/nav/SimPhysicsGeometry.h"

#include <gtest/gtest.h>

#include "NavTestMeshes.h"

namespace Halvrek::SimKit {
namespace {

using NavTest::F;
using NavTest::V;
constexpr int64_t Half = SimPhysicsGeometry::FractionOne / 2;

// h holds half sizes, so a box reaches from c - h to c + h on each axis.
SimShape Box(FixedVector3 c, FixedVector3 h) {
    SimShape s;
    s.Shape = SimColliderShape::Box;
    s.Center = c;
    s.HalfExtents = h;
    return s;
}
SimShape Sphere(FixedVector3 c, double r) {
    SimShape s;
    s.Shape = SimColliderShape::Sphere;
    s.Center = c;
    s.Radius = F(r);
    return s;
}
SimShape Tri(FixedVector3 a, FixedVector3 b, FixedVector3 c) {
    SimShape s;
    s.Shape = SimColliderShape::Triangle;
    s.A = a;
    s.B = b;
    s.C = c;
    return s;
}

TEST(SimPhysicsGeometryTest, DownwardCastsFindTheGround) {
    const FixedVector3 start = V(3, 10, 4), end = V(3, -10, 4);
    // The box's top face is at -1 + 1 = 0, the same height as both triangles, so one expected hit
    // fits all three shapes.
    const SimShape ground[] = {Box(V(0, -1, 0), V(50, 1, 50)), Tri(V(-50, 0, -50), V(50, 0, -50), V(0, 0, 50)),
                               Tri(V(0, 0, 50), V(50, 0, -50), V(-50, 0, -50))};  // either winding
    for (const auto& g : ground) {
        auto hit = SimPhysicsGeometry::SegmentCast(g, start, end);
        ASSERT_TRUE(hit);
        // From y = 10 to y = -10 the ground at 0 is exactly half way, so the fraction is compared
        // without a tolerance.
        EXPECT_EQ(*hit, Half);
        EXPECT_EQ(SimPhysicsGeometry::PointAt(start, end, *hit), V(3, 0, 4));
    }
    // A slope y = x, hit at y = 4 exactly half way down a 16-long segment.
    const SimShape slope = Tri(V(0, 0, 0), V(10, 10, 0), V(0, 0, 10));
    auto hit = SimPhysicsGeometry::SegmentCast(slope, V(4, 12, 2), V(4, -4, 2));
    ASSERT_TRUE(hit);
    EXPECT_EQ(SimPhysicsGeometry::PointAt(V(4, 12, 2), V(4, -4, 2), *hit), V(4, 4, 2));
    // Outside the triangle, too short, parallel, zero length.
    EXPECT_FALSE(SimPhysicsGeometry::SegmentCast(slope, V(9, 12, 9), V(9, -4, 9)));
    // The segment ends at y = 1, one unit above the top face. A hit beyond the end must not be
    // reported.
    EXPECT_FALSE(SimPhysicsGeometry::SegmentCast(ground[0], V(3, 10, 4), V(3, 1, 4)));
    EXPECT_FALSE(SimPhysicsGeometry::SegmentCast(ground[1], V(0, 1, 0), V(5, 1, 0)));
    EXPECT_FALSE(SimPhysicsGeometry::SegmentCast(ground[0], V(3, 10, 4), V(3, 10, 4)));
}

TEST(SimPhysicsGeometryTest, SphereAndBoxCasts) {
    const SimShape ball = Sphere(V(0, 0, 0), 1);
    auto hit = SimPhysicsGeometry::SegmentCast(ball, V(-5, 0, 0), V(5, 0, 0));
    ASSERT_TRUE(hit);
    const FixedVector3 p = SimPhysicsGeometry::PointAt(V(-5, 0, 0), V(5, 0, 0), *hit);
    // The ball is entered at x = -1, which is -65536 raw with 16 fraction bits. The result may be
    // off by two raw steps.
    EXPECT_NEAR(static_cast<double>(p.X.RawValue), -65536.0, 2.0);
    EXPECT_EQ(SimPhysicsGeometry::SegmentCast(ball, V(0, 0.5, 0), V(5, 0, 0)), 0);  // starts inside
    EXPECT_FALSE(SimPhysicsGeometry::SegmentCast(ball, V(-5, 0, 2), V(5, 0, 2)));
    // The infinite line would cross the ball, but only behind the start point.
    EXPECT_FALSE(SimPhysicsGeometry::SegmentCast(ball, V(2, 0, 0), V(5, 0, 0)));  // moving away

    const SimShape wall = Box(V(5, 0, 0), V(1, 2, 2));
    hit = SimPhysicsGeometry::SegmentCast(wall, V(0, 0, 0), V(8, 0, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(*hit, Half);  // x = 4 is half of 8
    EXPECT_FALSE(SimPhysicsGeometry::SegmentCast(wall, V(0, 3, 0), V(8, 3, 0)));
    // Coming from the other side the first face is x = 6, so the fraction is (8 - 6) / 8 = 1/4.
    EXPECT_EQ(SimPhysicsGeometry::SegmentCast(wall, V(8, 0, 0), V(0, 0, 0)), SimPhysicsGeometry::FractionOne / 4);
}

TEST(SimPhysicsGeometryTest, SphereOverlapCountsTouching) {
    EXPECT_TRUE(SimPhysicsGeometry::SphereOverlaps(Sphere(V(0, 0, 0), 1), V(2, 0, 0), F(1)));
    EXPECT_FALSE(SimPhysicsGeometry::SphereOverlaps(Sphere(V(0, 0, 0), 1), V(2.01, 0, 0), F(1)));
    EXPECT_TRUE(SimPhysicsGeometry::SphereOverlaps(Box(V(0, 0, 0), V(1, 1, 1)), V(0.5, 0.5, 0.5), F(0.1)));
    // The nearest box point is (1, 0, 0), exactly one radius away, and touching counts as overlap.
    EXPECT_TRUE(SimPhysicsGeometry::SphereOverlaps(Box(V(0, 0, 0), V(1, 1, 1)), V(2, 0, 0), F(1)));
    // Each axis gap is 0.8, less than the radius, but the distance to the edge at (1, 1) is about
    // 1.13. A test made axis by axis would wrongly report an overlap.
    EXPECT_FALSE(SimPhysicsGeometry::SphereOverlaps(Box(V(0, 0, 0), V(1, 1, 1)), V(1.8, 1.8, 0), F(1)));  // corner
    const SimShape floor = Tri(V(-10, 0, -10), V(10, 0, -10), V(0, 0, 10));
    EXPECT_TRUE(SimPhysicsGeometry::SphereOverlaps(floor, V(0, 0.5, 0), F(0.5)));
    // The sphere's centre is below the triangle here, so both sides of it must count.
    EXPECT_TRUE(SimPhysicsGeometry::SphereOverlaps(floor, V(0, -0.4, 0), F(0.5)));
    EXPECT_FALSE(SimPhysicsGeometry::SphereOverlaps(floor, V(0, 0.6, 0), F(0.5)));
    // The edge lies at z = -10, so the centre is 0.4 outside the triangle and still within the
    // radius of 0.5. At -10.6 the gap is 0.6.
    EXPECT_TRUE(SimPhysicsGeometry::SphereOverlaps(floor, V(0, 0, -10.4), F(0.5)));   // by the edge
    EXPECT_FALSE(SimPhysicsGeometry::SphereOverlaps(floor, V(0, 0, -10.6), F(0.5)));
}

}  // namespace
}  // namespace Halvrek::SimKit

// Targets and positions can come from peers' commands: extreme raw values must give sane answers,
// never an overflow (the sanitizer build traps on one).
#include "platform/simkit/nav/NavAvoidance.h"
#include "platform/simkit/nav/SimNavMesh.h"

namespace Halvrek::SimKit {
namespace {

TEST(HostileInputTest, ExtremeCoordinatesAreClampedNotOverflowed) {
    const FixedPoint huge = FixedPoint::FromRaw(INT64_MAX), tiny = FixedPoint::FromRaw(INT64_MIN);
    const FixedVector3 far{huge, tiny, huge};
    const SimNavMesh mesh = NavTest::ObstacleField();
    auto c = mesh.Clamp(far);
    // Both horizontal coordinates are pulled to the mesh's far corner, and the extreme height does
    // not carry over into the result.
    EXPECT_EQ(c.Position, V(20, 0, 20));
    // FindPolygon does not pull the point in as Clamp does: a position off the mesh has no
    // polygon.
    EXPECT_EQ(mesh.FindPolygon(far), -1);
    auto path = mesh.FindPath(V(2, 0, 10), {tiny, huge, tiny});
    // An unreachable target is moved to the nearest corner first, so the path counts as complete
    // although it ends at (0, 0, 0).
    EXPECT_EQ(path.Status, SimNavPathStatus::Complete);
    EXPECT_EQ(path.Points.back(), V(0, 0, 0));

    SimShape ball;
    ball.Shape = SimColliderShape::Sphere;
    ball.Radius = huge;
    EXPECT_TRUE(SimPhysicsGeometry::SegmentCast(ball, far, FixedVector3{tiny, huge, tiny}).has_value());
    // The two radii add up to about twice INT64_MAX, a sum that does not fit in 64 bits.
    EXPECT_TRUE(SimPhysicsGeometry::SphereOverlaps(ball, far, huge));
    SimShape tri;
    tri.Shape = SimColliderShape::Triangle;
    tri.A = V(-10, 0, -10);
    tri.B = V(10, 0, -10);
    tri.C = V(0, 0, 10);
    EXPECT_FALSE(SimPhysicsGeometry::SphereOverlaps(tri, far, F(1)));
    (void)SimPhysicsGeometry::SegmentCast(tri, far, FixedVector3{tiny, tiny, tiny});

    NavAvoidanceAgent a;
    a.Position = {huge, tiny};
    a.DesiredVelocity = {huge, huge};
    a.MaxSpeed = huge;
    a.Radius = huge;
    a.Mask = 1;
    a.Moving = true;
    // The copy shares the radius, mask and speed limit. Only position and wish differ, placing the
    // agents at opposite extremes so that even their difference exceeds the 64-bit range.
    NavAvoidanceAgent b = a;
    b.Position = {tiny, huge};
    b.DesiredVelocity = {tiny, tiny};
    std::vector<NavAvoidanceAgent> agents{a, b};
    std::vector<FixedVector2> out(2);
    NavAvoidance::Resolve(agents, FixedPoint::FromRaw(4369), out);
    // The bound is 32768 units per second in raw form, far below the huge speed limit that was
    // asked for.
    EXPECT_LE(out[0].X.RawValue, int64_t{1} << 31);
}

}  // namespace
}  // namespace Halvrek::SimKit
