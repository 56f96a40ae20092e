#include "platform/simkit/nav/SimNavMesh.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "NavTestMeshes.h"
#include "platform/simkit/nav/NavJson.h"

namespace Halvrek::SimKit {
namespace {

using NavTest::F;
using NavTest::V;

TEST(NavJsonTest, DecimalLiteralsBecomeExactRawValues) {
    struct Case {
        const char* text;
        int64_t raw;
    } cases[] = {
        {"0.5", 32768},   {"-0.5", -32768}, {"1.25", 81920},    {"0.2", 13107}, {"0.00001", 1},  // 0.65536 rounds up
        {"0.000007", 0},  {"2e3", 131072000}, {"15e-1", 98304}, {"-0", 0},      {"30", 1966080},
    };
    for (const auto& c : cases) {
        auto v = NavJson::ParseDecimal(c.text);
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(v->RawValue, c.raw) << c.text;
    }
    for (const char* bad : {"", "-", "1.2.3", "1e", "abc", "1e99", "12345678901234567890123456789012"}) {
        EXPECT_FALSE(NavJson::ParseDecimal(bad)) << bad;
    }
}

// Around every multiple of the divisor (where a quotient one short would show) and at the top of the range.
TEST(NavMathTest, DividerGivesTheQuotient) {
    const int64_t divisors[] = {1, 2, 3, 7, 65536, 65537, 1048576 + 12345, (int64_t{1} << 31) - 1, (int64_t{1} << 40) + 3, (int64_t{1} << 62) + 1};
    for (const int64_t d : divisors) {
        const NavMath::Divider divide(d);
        std::vector<int64_t> values = {0, 1, INT64_MAX, INT64_MAX - 1, int64_t{1} << 62};
        for (const int64_t k : {int64_t{1}, int64_t{2}, int64_t{3}, int64_t{1000}, int64_t{123457}, int64_t{1} << 20, INT64_MAX / d})
            if (k <= INT64_MAX / d)
                for (const int64_t step : {-1, 0, 1})
                    if (step <= 0 || k * d < INT64_MAX) values.push_back(k * d + step);
        for (const int64_t n : values) {
            if (n < 0) continue;
            EXPECT_EQ(divide(n), n / d) << n << " / " << d;
        }
    }
}

TEST(NavMathTest, IntegerSquareRootIsTheFloorEverywhere) {
    using NavMath::i128;
    const i128 values[] = {0, 1, 2, 3, 4, 15, 16, 17, (i128{1} << 62) - 1, (i128{1} << 64) - 1, i128{1} << 64, (i128{1} << 64) + 1,
                           (i128{3037000499} * 3037000499), (i128{1} << 100) + 12345, (i128{1} << 126) - 1};
    // The roots a constant expression takes (its own Newton steps), against the run time's (the kit's root).
    constexpr auto compileTime = [] {
        constexpr i128 v[] = {0, 1, 2, 3, 4, 15, 16, 17, (i128{1} << 62) - 1, (i128{1} << 64) - 1, i128{1} << 64, (i128{1} << 64) + 1,
                              (i128{3037000499} * 3037000499), (i128{1} << 100) + 12345, (i128{1} << 126) - 1};
        std::array<int64_t, std::size(v)> r{};
        for (size_t i = 0; i < r.size(); ++i) r[i] = NavMath::ISqrt(v[i]);
        return r;
    }();
    static_assert(compileTime.size() == std::size(values));
    for (size_t i = 0; i < std::size(values); ++i) {
        const i128 v = values[i];
        const i128 r = NavMath::ISqrt(v);
        EXPECT_LE(r * r, v);
        EXPECT_GT((r + 1) * (r + 1), v);
        EXPECT_EQ(r, compileTime[i]) << i;
    }
    EXPECT_EQ(NavMath::ISqrt(-5), 0);
}

TEST(NavJsonTest, FormatReadsBackToTheSameRawValue) {
    for (int64_t raw : {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{13107}, int64_t{65536}, int64_t{-98304}, int64_t{123456789}, int64_t{65535}}) {
        const std::string text = NavJson::FormatFixed(FixedPoint::FromRaw(raw));
        auto back = NavJson::ParseDecimal(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(back->RawValue, raw) << text;
    }
    EXPECT_EQ(NavJson::FormatFixed(FixedPoint::FromRaw(32768)), "0.5");
    EXPECT_EQ(NavJson::FormatFixed(FixedPoint::FromInt(-3)), "-3");
}

TEST(SimNavMeshTest, LoadsTheFileFormatAndLinksNeighbours) {
    const SimNavMesh mesh = NavTest::ObstacleField();
    EXPECT_EQ(mesh.MinAgentRadius().RawValue, 32768);
    ASSERT_EQ(mesh.PolygonCount(), 4);
    EXPECT_EQ(mesh.Region(1), 1);
    EXPECT_EQ(mesh.Neighbour(0, 1), 1);  // left strip, edge (8,0)-(8,4): bottom passage
    EXPECT_EQ(mesh.Neighbour(0, 2), -1);  // the obstacle's side
    EXPECT_EQ(mesh.Neighbour(0, 3), 2);
    // Round trip through the writer.
    auto again = SimNavMesh::FromJson(mesh.ToJson());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ToJson(), mesh.ToJson());
}

TEST(SimNavMeshTest, RejectsBrokenFilesWithAMessage) {
    const char* head = R"({"format":"simkit-navmesh","version":1,"vertices":[[0,0,0],[1,0,0],[1,0,1],[0,0,1],[2,0,2],[0.3,0,0.3],[2,0,0]],"polygons":)";
    struct Case {
        const char* polygons;
        const char* message;
    } cases[] = {
        {R"([{"vertices":[0,1]}])", "vertices"},
        {R"([{"vertices":[0,1,9]}])", "missing vertex"},
        {R"([{"vertices":[0,1,1,2]}])", "repeats"},
        {R"([{"vertices":[0,5,2]}])", "no area"},          // collinear
        {R"([{"vertices":[0,1,5,3]}])", "not convex"},      // dent
        {R"([{"vertices":[0,1,2],"region":40}])", "region"},
        {R"([{"vertices":[0,1,2]},{"vertices":[0,1,3]}])", "overlap"},
        {R"([{"vertices":[0,1,2]},{"vertices":[0,2,3]},{"vertices":[0,2,6]}])", "more than two"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto mesh = SimNavMesh::FromJson(std::string(head) + c.polygons + "}", &error);
        EXPECT_FALSE(mesh) << c.polygons;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.polygons << " -> " << error;
    }
    std::string error;
    EXPECT_FALSE(SimNavMesh::FromJson("{\"format\":\"simkit-navmesh\",\"version\":1,\"vertices\":[[0,0,", &error));
    EXPECT_NE(error.find("syntax"), std::string::npos);
    EXPECT_FALSE(SimNavMesh::FromJson(R"({"format":"other","version":1,"vertices":[],"polygons":[]})", &error));
    EXPECT_FALSE(SimNavMesh::FromJson(R"({"format":"simkit-navmesh","version":1,"vertices":[[0,"a",0]],"polygons":[]})", &error));
}

TEST(SimNavMeshTest, ClockwisePolygonsAreAccepted) {
    SimNavMeshData data;
    data.Vertices = {V(0, 0, 0), V(0, 0, 4), V(4, 0, 4), V(4, 0, 0)};  // clockwise seen from above
    data.Polygons = {{{0, 1, 2, 3}, 0}};
    auto mesh = SimNavMesh::Create(data);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->FindPolygon(V(1, 0, 1)), 0);
}

TEST(SimNavMeshTest, ClampAndLocation) {
    const SimNavMesh mesh = NavTest::ObstacleField();
    EXPECT_EQ(mesh.FindPolygon(V(2, 5, 10)), 0);
    EXPECT_EQ(mesh.FindPolygon(V(10, 0, 10)), -1);  // inside the obstacle
    EXPECT_EQ(mesh.FindPolygon(V(8, 0, 2)), 0);      // shared edge: lower polygon index
    EXPECT_EQ(mesh.FindPolygon(V(10, 0, 2), ~(1u << 1)), -1);  // region 1 masked out

    auto on = mesh.Clamp(V(2, 5, 10));
    EXPECT_EQ(on.Polygon, 0);
    EXPECT_EQ(on.Position, V(2, 0, 10));  // height taken from the mesh

    auto obstacle = mesh.Clamp(V(9, 0, 10));  // nearest edge x = 8
    EXPECT_EQ(obstacle.Polygon, 0);
    EXPECT_EQ(obstacle.Position, V(8, 0, 10));
    auto centre = mesh.Clamp(V(10, 0, 10));  // equally near both sides: lower polygon wins
    EXPECT_EQ(centre.Polygon, 0);
    EXPECT_EQ(centre.Position, V(8, 0, 10));
    auto outside = mesh.Clamp(V(-3, 0, 25));
    EXPECT_EQ(outside.Position, V(0, 0, 20));

    const SimNavMesh empty;
    auto none = empty.Clamp(V(1, 2, 3));
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.Position, V(1, 2, 3));
    EXPECT_FALSE(empty.GroundHeight(V(1, 2, 3)));
}

// Off the mesh, the point clamps to the nearest polygon, the first listed of those equally near: on a
// field of unit squares with holes, each square its own region, every point of a half-unit lattice over
// the holes and beyond the field (many equally near two or more squares) must get what asking each
// square alone and keeping the first nearest gives, for every region and for the even ones.
TEST(SimNavMeshTest, ClampOffTheMeshTakesTheFirstNearestPolygon) {
    SimNavMeshData data;
    data.MinAgentRadius = F(0.5);
    constexpr int Side = 6;
    for (int z = 0; z <= Side; ++z)
        for (int x = 0; x <= Side; ++x) data.Vertices.push_back(V(x, 0, z));
    auto vertex = [](int x, int z) { return z * (Side + 1) + x; };
    for (int z = 0; z < Side; ++z)
        for (int x = 0; x < Side; ++x) {
            if ((x == 2 && z >= 1 && z <= 3) || (z == 4 && x >= 3) || (x == 0 && z == 5) || (x + z) % 7 == 6) continue;
            // Listed from the far corner back, so that the first listed is not the first met in the grid.
            data.Polygons.insert(data.Polygons.begin(), SimNavMeshPolygon{{vertex(x, z), vertex(x + 1, z), vertex(x + 1, z + 1), vertex(x, z + 1)},
                                                                          static_cast<int32_t>(data.Polygons.size())});
        }
    ASSERT_LE(data.Polygons.size(), 32u);
    auto mesh = SimNavMesh::Create(data);
    ASSERT_TRUE(mesh);
    const int32_t count = mesh->PolygonCount();
    for (const uint32_t mask : {~0u, 0x55555555u}) {
        int offMesh = 0;
        for (int zi = -4; zi <= 2 * Side + 4; ++zi)
            for (int xi = -4; xi <= 2 * Side + 4; ++xi) {
                const FixedVector3 p = V(xi * 0.5, 0, zi * 0.5);
                if (mesh->FindPolygon(p, mask) >= 0) continue;
                ++offMesh;
                SimNavMeshPoint expected;
                __int128 best = -1;
                for (int32_t i = 0; i < count; ++i) {
                    const uint32_t region = 1u << static_cast<uint32_t>(data.Polygons[static_cast<size_t>(i)].Region);
                    if ((mask & region) == 0) continue;
                    const SimNavMeshPoint alone = mesh->Clamp(p, region);
                    ASSERT_EQ(alone.Polygon, i);
                    const __int128 dx = alone.Position.X.RawValue - p.X.RawValue, dz = alone.Position.Z.RawValue - p.Z.RawValue;
                    if (best < 0 || dx * dx + dz * dz < best) {
                        best = dx * dx + dz * dz;
                        expected = alone;
                    }
                }
                const SimNavMeshPoint got = mesh->Clamp(p, mask);
                EXPECT_EQ(got.Polygon, expected.Polygon) << xi << " " << zi;
                EXPECT_EQ(got.Position, expected.Position) << xi << " " << zi;
            }
        EXPECT_GT(offMesh, 150);
    }
}

// Wherever a point lies (inside a polygon, on a shared edge or corner, in the obstacle, off the field)
// and whichever regions are asked for, the polygon found is the lowest-numbered one of an asked
// region holding the point, its border included: on the obstacle field and on a square cut along a
// slanted diagonal.
TEST(SimNavMeshTest, FindPolygonIsTheLowestAskedPolygonHoldingThePoint) {
    using Polygon = std::vector<std::pair<int64_t, int64_t>>;  // whole units, in the mesh's order
    struct Case {
        const char* name;
        SimNavMesh mesh;
        std::vector<Polygon> polygons;
        std::vector<int32_t> regions;
        int minimum;  // points found for each mask, at least
    };
    SimNavMeshData halves;
    halves.Vertices = {V(0, 0, 0), V(20, 0, 0), V(20, 0, 20), V(0, 0, 20)};
    halves.Polygons = {{{0, 1, 3}, 0}, {{1, 2, 3}, 1}};
    const Case cases[] = {
        {"obstacle field", NavTest::ObstacleField(),
         {{{0, 0}, {8, 0}, {8, 4}, {8, 16}, {8, 20}, {0, 20}},
          {{8, 0}, {12, 0}, {12, 4}, {8, 4}},
          {{8, 16}, {12, 16}, {12, 20}, {8, 20}},
          {{12, 0}, {20, 0}, {20, 20}, {12, 20}, {12, 16}, {12, 4}}},
         {0, 1, 2, 0}, 300},  // the top passage alone holds some 400 of the points
        {"slanted halves", *SimNavMesh::Create(halves), {{{0, 0}, {20, 0}, {0, 20}}, {{20, 0}, {20, 20}, {0, 20}}}, {0, 1}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto holds = [&](size_t pi, int64_t x, int64_t z) {
            const Polygon& poly = c.polygons[pi];
            bool left = false, right = false;
            for (size_t i = 0; i < poly.size(); ++i) {
                const auto [ax, az] = poly[i];
                const auto [bx, bz] = poly[(i + 1) % poly.size()];
                const __int128 cross = static_cast<__int128>(bx - ax) * 65536 * (z - az * 65536) - static_cast<__int128>(bz - az) * 65536 * (x - ax * 65536);
                left = left || cross > 0;
                right = right || cross < 0;
            }
            return !(left && right);
        };
        for (const uint32_t mask : {SimNavMesh::AllRegions, ~(1u << 1), 1u << 2, ~1u}) {
            SCOPED_TRACE(mask);
            int found = 0;
            auto check = [&](int64_t x, int64_t z) {
                int32_t expected = -1;
                for (size_t pi = 0; pi < c.polygons.size() && expected < 0; ++pi)
                    if (((mask >> c.regions[pi]) & 1u) != 0 && holds(pi, x, z)) expected = static_cast<int32_t>(pi);
                EXPECT_EQ(c.mesh.FindPolygon({FixedPoint::FromRaw(x), F(0), FixedPoint::FromRaw(z)}, mask), expected) << x << " " << z;
                found += expected >= 0 ? 1 : 0;
            };
            for (const int64_t step : {int64_t{65536 / 4}, int64_t{24001}})
                for (int64_t z = -65536; z <= 21 * 65536; z += step)
                    for (int64_t x = -65536; x <= 21 * 65536; x += step) check(x, z);
            // Raw steps either side of the slanted diagonal x + z = 20.
            for (int64_t x = 0; x <= 20 * 65536; x += 997)
                for (const int64_t d : {-2, -1, 0, 1, 2, 37}) check(x, 20 * 65536 - x + d);
            EXPECT_GE(found, c.minimum);
        }
    }
}

TEST(SimNavMeshTest, GroundHeightInterpolatesVertexHeights) {
    SimNavMeshData data;
    data.Vertices = {V(0, 0, 0), V(4, 2, 0), V(4, 4, 4), V(0, 2, 4)};  // a plane y = x/2 + z/2
    data.Polygons = {{{0, 1, 2, 3}, 0}};
    auto mesh = SimNavMesh::Create(data);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->GroundHeight(V(2, 0, 2)), F(2));
    EXPECT_EQ(mesh->GroundHeight(V(1, 9, 3)), F(2));
    EXPECT_EQ(mesh->GroundHeight(V(4, 0, 0)), F(2));
    EXPECT_FALSE(mesh->GroundHeight(V(5, 0, 0)));
}

TEST(SimNavMeshTest, PathGoesAroundTheObstacleWithAFixedTieBreak) {
    const SimNavMesh mesh = NavTest::ObstacleField();
    // Both ways round are equally long: the passage with the lower polygon index (bottom) is taken.
    auto path = mesh.FindPath(V(2, 0, 10), V(18, 0, 10));
    EXPECT_EQ(path.Status, SimNavPathStatus::Complete);
    ASSERT_EQ(path.Points.size(), 4u);
    EXPECT_EQ(path.Points[0], V(2, 0, 10));
    EXPECT_EQ(path.Points[1], V(8, 0, 4));
    EXPECT_EQ(path.Points[2], V(12, 0, 4));
    EXPECT_EQ(path.Points[3], V(18, 0, 10));
    // Nearer the top, the top passage wins.
    auto top = mesh.FindPath(V(2, 0, 15), V(18, 0, 15));
    ASSERT_EQ(top.Points.size(), 4u);
    EXPECT_EQ(top.Points[1], V(8, 0, 16));
    // Without the bottom region the path must use the top.
    auto masked = mesh.FindPath(V(2, 0, 10), V(18, 0, 10), ~(1u << 1));
    ASSERT_EQ(masked.Points.size(), 4u);
    EXPECT_EQ(masked.Points[1], V(8, 0, 16));
    // Same polygon: straight line. A target in the obstacle is clamped to its nearest edge.
    auto straight = mesh.FindPath(V(1, 0, 1), V(6, 0, 19));
    EXPECT_EQ(straight.Points, (std::vector<FixedVector3>{V(1, 0, 1), V(6, 0, 19)}));
    auto clamped = mesh.FindPath(V(1, 0, 10), V(9, 0, 10));
    EXPECT_EQ(clamped.Points.back(), V(8, 0, 10));
    // Cut to two points: ends at the first corner.
    auto cut = mesh.FindPath(V(2, 0, 10), V(18, 0, 10), SimNavMesh::AllRegions, 2);
    EXPECT_EQ(cut.Points, (std::vector<FixedVector3>{V(2, 0, 10), V(8, 0, 4)}));
}

TEST(SimNavMeshTest, UnreachableTargetGivesAPartialPathAndAnEmptyMeshFails) {
    SimNavMeshData data;  // two islands: [0,4]^2 and [10,14]x[0,4]
    data.Vertices = {V(0, 0, 0), V(4, 0, 0), V(4, 0, 4), V(0, 0, 4), V(10, 0, 0), V(14, 0, 0), V(14, 0, 4), V(10, 0, 4)};
    data.Polygons = {{{0, 1, 2, 3}, 0}, {{4, 5, 6, 7}, 0}};
    auto mesh = SimNavMesh::Create(data);
    ASSERT_TRUE(mesh);
    auto path = mesh->FindPath(V(1, 0, 2), V(12, 0, 2));
    EXPECT_EQ(path.Status, SimNavPathStatus::Partial);
    EXPECT_EQ(path.Points, (std::vector<FixedVector3>{V(1, 0, 2), V(4, 0, 2)}));

    const SimNavMesh empty;
    auto none = empty.FindPath(V(0, 0, 0), V(1, 0, 1));
    EXPECT_EQ(none.Status, SimNavPathStatus::Failed);
    EXPECT_TRUE(none.Points.empty());
}

}  // namespace
}  // namespace Halvrek::SimKit

namespace Halvrek::SimKit {
namespace {

using NavTest::V;

TEST(SimNavMeshRaycastTest, StraightSightOnTheMesh) {
    const SimNavMesh mesh = NavTest::ObstacleField();
    struct Case {
        FixedVector3 from, to;
        bool clear;
    } cases[] = {
        {V(1, 0, 1), V(19, 0, 2), true},     // along the bottom passage
        {V(1, 0, 1), V(19, 0, 19), false},   // through the obstacle
        {V(2, 0, 10), V(7, 0, 12), true},    // within one polygon
        {V(2, 0, 18), V(18, 0, 18), true},   // along the top
        {V(2, 0, 10), V(2, 0, 25), false},   // off the field
        {V(10, 0, 10), V(2, 0, 2), false},   // starts inside the obstacle
    };
    for (const auto& c : cases) EXPECT_EQ(mesh.Raycast(c.from, c.to), c.clear) << c.from << " -> " << c.to;
    EXPECT_FALSE(mesh.Raycast(V(1, 0, 1), V(19, 0, 2), ~(1u << 1)));  // bottom passage masked out
    // In straight sight the path is the segment itself, even across several polygons.
    auto path = mesh.FindPath(V(1, 0, 1), V(19, 0, 2));
    EXPECT_EQ(path.Points, (std::vector<FixedVector3>{V(1, 0, 1), V(19, 0, 2)}));
}

}  // namespace
}  // namespace Halvrek::SimKit
