#include "platform/simkit/nav/SimPhysicsGeometry.h"

#include <gtest/gtest.h>

#include "NavTestMeshes.h"

namespace Halvrek::SimKit {
namespace {

using NavTest::F;
using NavTest::V;
constexpr int64_t Half = SimPhysicsGeometry::FractionOne / 2;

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
    const SimShape ground[] = {Box(V(0, -1, 0), V(50, 1, 50)), Tri(V(-50, 0, -50), V(50, 0, -50), V(0, 0, 50)),
                               Tri(V(0, 0, 50), V(50, 0, -50), V(-50, 0, -50))};  // either winding
    for (const auto& g : ground) {
        auto hit = SimPhysicsGeometry::SegmentCast(g, start, end);
        ASSERT_TRUE(hit);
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
    EXPECT_FALSE(SimPhysicsGeometry::SegmentCast(ground[0], V(3, 10, 4), V(3, 1, 4)));
    EXPECT_FALSE(SimPhysicsGeometry::SegmentCast(ground[1], V(0, 1, 0), V(5, 1, 0)));
    EXPECT_FALSE(SimPhysicsGeometry::SegmentCast(ground[0], V(3, 10, 4), V(3, 10, 4)));
}

TEST(SimPhysicsGeometryTest, SphereAndBoxCasts) {
    const SimShape ball = Sphere(V(0, 0, 0), 1);
    auto hit = SimPhysicsGeometry::SegmentCast(ball, V(-5, 0, 0), V(5, 0, 0));
    ASSERT_TRUE(hit);
    const FixedVector3 p = SimPhysicsGeometry::PointAt(V(-5, 0, 0), V(5, 0, 0), *hit);
    EXPECT_NEAR(static_cast<double>(p.X.RawValue), -65536.0, 2.0);
    EXPECT_EQ(SimPhysicsGeometry::SegmentCast(ball, V(0, 0.5, 0), V(5, 0, 0)), 0);  // starts inside
    EXPECT_FALSE(SimPhysicsGeometry::SegmentCast(ball, V(-5, 0, 2), V(5, 0, 2)));
    EXPECT_FALSE(SimPhysicsGeometry::SegmentCast(ball, V(2, 0, 0), V(5, 0, 0)));  // moving away

    const SimShape wall = Box(V(5, 0, 0), V(1, 2, 2));
    hit = SimPhysicsGeometry::SegmentCast(wall, V(0, 0, 0), V(8, 0, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(*hit, Half);  // x = 4 is half of 8
    EXPECT_FALSE(SimPhysicsGeometry::SegmentCast(wall, V(0, 3, 0), V(8, 3, 0)));
    EXPECT_EQ(SimPhysicsGeometry::SegmentCast(wall, V(8, 0, 0), V(0, 0, 0)), SimPhysicsGeometry::FractionOne / 4);
}

TEST(SimPhysicsGeometryTest, SphereOverlapCountsTouching) {
    EXPECT_TRUE(SimPhysicsGeometry::SphereOverlaps(Sphere(V(0, 0, 0), 1), V(2, 0, 0), F(1)));
    EXPECT_FALSE(SimPhysicsGeometry::SphereOverlaps(Sphere(V(0, 0, 0), 1), V(2.01, 0, 0), F(1)));
    EXPECT_TRUE(SimPhysicsGeometry::SphereOverlaps(Box(V(0, 0, 0), V(1, 1, 1)), V(0.5, 0.5, 0.5), F(0.1)));
    EXPECT_TRUE(SimPhysicsGeometry::SphereOverlaps(Box(V(0, 0, 0), V(1, 1, 1)), V(2, 0, 0), F(1)));
    EXPECT_FALSE(SimPhysicsGeometry::SphereOverlaps(Box(V(0, 0, 0), V(1, 1, 1)), V(1.8, 1.8, 0), F(1)));  // corner
    const SimShape floor = Tri(V(-10, 0, -10), V(10, 0, -10), V(0, 0, 10));
    EXPECT_TRUE(SimPhysicsGeometry::SphereOverlaps(floor, V(0, 0.5, 0), F(0.5)));
    EXPECT_TRUE(SimPhysicsGeometry::SphereOverlaps(floor, V(0, -0.4, 0), F(0.5)));
    EXPECT_FALSE(SimPhysicsGeometry::SphereOverlaps(floor, V(0, 0.6, 0), F(0.5)));
    EXPECT_TRUE(SimPhysicsGeometry::SphereOverlaps(floor, V(0, 0, -10.4), F(0.5)));   // by the edge
    EXPECT_FALSE(SimPhysicsGeometry::SphereOverlaps(floor, V(0, 0, -10.6), F(0.5)));
}

}  // namespace
}  // namespace Halvrek::SimKit
