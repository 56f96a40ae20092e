// The animals' paths: random points in areas, the waypoints of each path kind, the curves through them
// and the walk along a polyline by length.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/client/battlefield/animals/AnimalsRig.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

using Mathf::Vector3;

TEST(AnimalPathsTest, ARandomPointStaysInItsAreaAtItsHeight) {
    EngineClientRandom random;
    const PointArea area{{3, 2, -1}, 1.5f};
    // The draw is random, so many points are checked against the disc around (3, -1) in x and z.
    // The small allowance covers float rounding, while the height must stay that of the area.
    for (int i = 0; i < 200; ++i) {
        const Vector3 p = GetRandomPointInArea(area, random);
        EXPECT_FLOAT_EQ(p.y, 2);
        EXPECT_LE(std::hypot(p.x - 3, p.z + 1), 1.5f + 1e-5f);
    }
    // A radius of zero must give the centre exactly, which other tests here rely on when they
    // compare points with ==.
    EXPECT_EQ(GetRandomPointInArea({{3, 2, -1}, 0}, random), (Vector3{3, 2, -1}));
}

TEST(AnimalPathsTest, ALineBetweenPointAreasRunsBetweenTheSameTwoPointsEitherWay) {
    LinerPath line;
    // Both start areas are the same point, and so are both finish areas, so whichever is drawn the
    // direction is all that can vary.
    line._startPoint1 = line._startPoint2 = {{-10, 0, 4}, 0};
    line._finishPoint1 = line._finishPoint2 = {{10, 0, -4}, 0};
    line._additionalMaxDeviation = {{0, 0, 0}, 50};  // takes no part
    EngineClientRandom random;
    std::set<float> starts;
    // With an even draw, the chance that 64 paths all run the same way is 1 in 2^63, so the check
    // for both directions is stable.
    for (int i = 0; i < 64; ++i) {
        const BuiltAnimalPath built = SetupPath(line, random);
        ASSERT_EQ(built.waypoints.size(), 2u);
        const bool forward = built.waypoints[0] == Vector3{-10, 0, 4};
        EXPECT_EQ(built.waypoints[forward ? 1 : 0], (Vector3{10, 0, -4}));
        EXPECT_EQ(built.waypoints[forward ? 0 : 1], (Vector3{-10, 0, 4}));
        starts.insert(built.waypoints[0].x);
    }
    EXPECT_EQ(starts.size(), 2u);  // both directions come up
}

TEST(AnimalPathsTest, SamplingPointsDrawOneAreaPerPointAndMayRunBackwards) {
    PathSamplingPoints path;
    path.resolution = 0;  // raised to 1
    path._pathSamplingPoints = {{{{{0, 0, 0}, 0}}}, {{{{5, 0, 0}, 0}, {{6, 0, 0}, 0}}}, {{{{9, 0, 9}, 0}}}};
    ScriptedRandom random;
    // Each point takes a draw, even one with a single area, and the direction takes the last.
    // Queue exactly four per path: a leftover would shift the next path, and a missing one would
    // come from the engine's generator.
    random.ranges = {0, 1, 0, 0};  // area of each point (the second point's second area), then not reversed
    BuiltAnimalPath built = SetupPath(path, random);
    EXPECT_EQ(built.waypoints, (std::vector<Vector3>{{0, 0, 0}, {6, 0, 0}, {9, 0, 9}}));
    EXPECT_EQ(built.resolution, 1);
    random.ranges = {0, 0, 0, 1};  // reversed
    built = SetupPath(path, random);
    // The areas are picked in the original order and the result is turned round afterwards, so
    // StartPoint() is the last sampling point.
    EXPECT_EQ(built.waypoints, (std::vector<Vector3>{{9, 0, 9}, {5, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(built.StartPoint(), (Vector3{9, 0, 9}));
}

TEST(AnimalPathsTest, CurvesRunThroughTheirWaypoints) {
    PartPath part;
    part._points = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}};
    part.resolution = 4;
    struct Case {
        AnimalPathType type;
        size_t samples;
    };
    // Linear returns its three waypoints whatever the resolution. Catmull-Rom has two pieces of
    // four steps plus the end point, hence nine, and index 9 / 2 = 4 is the middle waypoint.
    for (const Case& c : {Case{AnimalPathType::Linear, 3}, Case{AnimalPathType::CatmullRom, 9}}) {
        part.pathType = c.type;
        const std::vector<Vector3> samples = SetupPath(part).Sample();
        ASSERT_EQ(samples.size(), c.samples) << static_cast<int>(c.type);
        EXPECT_EQ(samples.front(), (Vector3{0, 0, 0}));
        EXPECT_NEAR(samples[samples.size() / 2].x, 4, 1e-5f);  // the middle waypoint
        EXPECT_NEAR(samples.back().z, 4, 1e-5f);
    }
    // A cubic Bezier from (0,0,0) to (3,0,0) with both controls at (1.5, 0, 3): halfway at height 2.25.
    part._points = {{0, 0, 0}, {1.5f, 0, 3}, {1.5f, 0, 3}, {3, 0, 0}};
    part.pathType = AnimalPathType::CubicBezier;
    const std::vector<Vector3> bezier = SetupPath(part).Sample();
    // One piece of four steps gives five samples, and the third is the halfway point. The weights
    // there are 1/8, 3/8, 3/8 and 1/8, so z = 3/8 * 3 + 3/8 * 3 = 2.25.
    ASSERT_EQ(bezier.size(), 5u);
    EXPECT_NEAR(bezier[2].x, 1.5f, 1e-5f);
    EXPECT_NEAR(bezier[2].z, 2.25f, 1e-5f);
    EXPECT_EQ(bezier.back(), (Vector3{3, 0, 0}));
}

TEST(AnimalPathsTest, AWalkGoesByLengthAndFacesAlongItsPiece) {
    // The pieces are 2, 0 and 6 long. A fraction of 0.125 is 1 along the first piece, 0.5 is 4
    // along and so 2 past the corner, and a fraction above 1 stops at the end.
    const PathWalk walk({{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 6}});
    EXPECT_FLOAT_EQ(walk.Length(), 8);
    EXPECT_EQ(walk.PointAt(0.125f), (Vector3{1, 0, 0}));
    EXPECT_EQ(walk.PointAt(0.5f), (Vector3{2, 0, 2}));
    EXPECT_EQ(walk.PointAt(2), (Vector3{2, 0, 6}));
    EXPECT_EQ(walk.DirectionAt(0.1f), (Vector3{1, 0, 0}));
    EXPECT_EQ(walk.DirectionAt(0.25f), (Vector3{0, 0, 1}));  // the repeated point has no direction of its own
    // A single point has length zero, and any fraction must still give that point.
    EXPECT_EQ(PathWalk({{1, 1, 1}}).PointAt(0.7f), (Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
