/*
 * Builds a navigation mesh of convex polygons from vertices and index lists, and answers position,
 * height, path and line queries on it with integer arithmetic on raw values. Create checks the
 * data, winds and links the polygons and lays a grid over them; the queries rely on that work
 * without testing it again. FindPolygon looks a point up in the grid, and Clamp falls back on the
 * nearest polygon. FindPath clamps both ends, tries a straight Walk, and otherwise searches from
 * polygon to polygon and lets Funnel pull the corridor tight. FromJson feeds Create, and ToJson
 * writes the source data back.
 */
#include "platform/simkit/nav/SimNavMesh.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <tuple>

#include "platform/simkit/nav/NavJson.h"

namespace Halvrek::SimKit {

using NavMath::Cross;
using NavMath::Ground;
using NavMath::i128;

namespace {

// 2^36 raw, or 2^20 units. With query points held to 2^40, a cross product stays near 2^81, and
// times a height of 2^36 near 2^117, so the sums in PolygonHeight fit in 128 bits.
constexpr int64_t CoordinateLimitRaw = int64_t{1} << (20 + FixedPoint::FractionBits);
// Upper limit for the cells along the longer side; the shorter side gets fewer cells of the same
// size.
constexpr int32_t GridCellsPerSide = 64;

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// The region must lie in 0..31, as a shift by 32 or more is undefined. Create refuses other
// regions, so a stored polygon can be passed straight in.
bool InMask(uint32_t mask, int32_t region) { return (mask >> static_cast<uint32_t>(region)) & 1u; }

FixedPoint Raw(int64_t r) { return FixedPoint::FromRaw(r); }

}  // namespace

// Drops the height and keeps X and Z. The index is not checked here: Create has compared each
// polygon's indices with the vertex count before it calls this.
Ground SimNavMesh::G(int32_t vertex) const {
    const auto& v = data_.Vertices[static_cast<size_t>(vertex)];
    return {v.X.RawValue, v.Z.RawValue};
}

// Either returns a mesh with its winding, neighbours, grid and flat flags all set, or a message
// and nothing. The steps depend on each other: links need the final winding, and the cell cover
// needs both the bounds and the filled cells.
std::optional<SimNavMesh> SimNavMesh::Create(SimNavMeshData data, std::string* error) {
    SimNavMesh mesh;
    if (data.MinAgentRadius.RawValue < 0) {
        Fail(error, "minAgentRadius must not be negative");
        return std::nullopt;
    }
    for (size_t i = 0; i < data.Vertices.size(); ++i) {
        const auto& v = data.Vertices[i];
        for (int64_t c : {v.X.RawValue, v.Y.RawValue, v.Z.RawValue}) {
            if (c > CoordinateLimitRaw || c < -CoordinateLimitRaw) {
                Fail(error, "vertex " + std::to_string(i) + " lies beyond the coordinate limit");
                return std::nullopt;
            }
        }
    }
    // The data has to be in the mesh before the polygon loop, because G reads the vertices from
    // data_.
    mesh.data_ = std::move(data);
    const auto vertexCount = static_cast<int64_t>(mesh.data_.Vertices.size());

    // Edge (low vertex, high vertex, polygon, edge index, forward?) for the adjacency pass.
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, bool>> edges;
    for (size_t pi = 0; pi < mesh.data_.Polygons.size(); ++pi) {
        const auto& src = mesh.data_.Polygons[pi];
        const std::string name = "polygon " + std::to_string(pi);
        const auto n = static_cast<int32_t>(src.Vertices.size());
        if (n < 3 || n > MaxPolygonVertices) {
            Fail(error, name + " needs 3 to " + std::to_string(MaxPolygonVertices) + " vertices");
            return std::nullopt;
        }
        if (src.Region < 0 || src.Region > 31) {
            Fail(error, name + " has a region outside 0..31");
            return std::nullopt;
        }
        for (int32_t i = 0; i < n; ++i) {
            if (src.Vertices[i] < 0 || src.Vertices[i] >= vertexCount) {
                Fail(error, name + " refers to a missing vertex");
                return std::nullopt;
            }
            // Distinct indices also mean that a polygon cannot bring the same edge twice, so two
            // equal edges in the adjacency pass come from two different polygons.
            for (int32_t j = 0; j < i; ++j) {
                if (src.Vertices[i] == src.Vertices[j]) {
                    Fail(error, name + " repeats a vertex");
                    return std::nullopt;
                }
            }
        }
        Poly poly;
        poly.verts = src.Vertices;
        poly.region = src.Region;
        // Winding: make it counter-clockwise.
        i128 area = 0;
        const Ground o = mesh.G(poly.verts[0]);
        // Adds up twice the signed area over a fan from vertex 0. The square (0,0), (1,0), (1,1),
        // (0,1) gives 1 + 1 = 2; listed the other way round it gives -2 and is reversed below.
        for (int32_t i = 1; i + 1 < n; ++i) area += Cross(mesh.G(poly.verts[i]) - o, mesh.G(poly.verts[i + 1]) - o);
        if (area == 0) {
            Fail(error, name + " has no area");
            return std::nullopt;
        }
        if (area < 0) std::reverse(poly.verts.begin(), poly.verts.end());
        // Convex: every turn and every fan triangle from vertex 0 must be counter-clockwise or straight,
        // which also rules out self-crossing (star) outlines. Zero-length edges are refused.
        const Ground o2 = mesh.G(poly.verts[0]);
        // The fan origin was read again after the winding step, since reversing puts the former
        // last vertex first.
        for (int32_t i = 0; i < n; ++i) {
            const Ground a = mesh.G(poly.verts[i]);
            const Ground b = mesh.G(poly.verts[(i + 1) % n]);
            const Ground c = mesh.G(poly.verts[(i + 2) % n]);
            if (a == b) {
                Fail(error, name + " has an edge of zero length");
                return std::nullopt;
            }
            // The turn test alone would accept a five-pointed star, which turns left at every
            // corner but goes round twice; the fan test catches it. A straight corner passes, so a
            // long side may carry an extra vertex where two smaller neighbours meet.
            if (Cross(b - a, c - b) < 0 || (i >= 1 && i + 1 < n && Cross(a - o2, b - o2) < 0)) {
                Fail(error, name + " is not convex");
                return std::nullopt;
            }
        }
        poly.min = poly.max = mesh.G(poly.verts[0]);
        for (int32_t v : poly.verts) {
            const Ground g = mesh.G(v);
            poly.min = {std::min(poly.min.x, g.x), std::min(poly.min.z, g.z)};
            poly.max = {std::max(poly.max.x, g.x), std::max(poly.max.z, g.z)};
        }
        // Slot i belongs to the edge from verts[i] to verts[i + 1] in the wound order, the last
        // one closing back to verts[0]. -1 means that no polygon lies beyond it.
        poly.neighbours.assign(static_cast<size_t>(n), -1);
        for (int32_t i = 0; i < n; ++i) {
            int32_t a = poly.verts[i], b = poly.verts[(i + 1) % n];
            // The pair is stored low vertex first so that both sides of an edge sort together, and
            // the flag keeps the direction. Walking 3 to 7 gives (3, 7, true), and the neighbour
            // walking 7 to 3 gives (3, 7, false).
            edges.emplace_back(std::min(a, b), std::max(a, b), static_cast<int32_t>(pi), i, a < b);
        }
        // Every source polygon is pushed or the whole call fails, so an index into polys_ is also
        // the index into data_.Polygons.
        mesh.polys_.push_back(std::move(poly));
    }

    // Equal vertex pairs become adjacent, so each shared edge is one run. Edges only match by
    // vertex index: two vertices at the same position but with different numbers do not link their
    // polygons.
    std::sort(edges.begin(), edges.end());
    for (size_t i = 0; i < edges.size();) {
        size_t j = i;
        while (j < edges.size() && std::get<0>(edges[j]) == std::get<0>(edges[i]) && std::get<1>(edges[j]) == std::get<1>(edges[i])) ++j;
        if (j - i > 2) {
            Fail(error, "an edge is shared by more than two polygons");
            return std::nullopt;
        }
        if (j - i == 2) {
            const auto& [a0, b0, p0, e0, f0] = edges[i];
            const auto& [a1, b1, p1, e1, f1] = edges[i + 1];
            // Two counter-clockwise polygons on opposite sides of an edge walk it in opposite
            // directions. The same direction means that both lie on the same side of it.
            if (f0 == f1) {
                Fail(error, "polygons " + std::to_string(p0) + " and " + std::to_string(p1) + " overlap along an edge");
                return std::nullopt;
            }
            mesh.polys_[static_cast<size_t>(p0)].neighbours[static_cast<size_t>(e0)] = p1;
            mesh.polys_[static_cast<size_t>(p1)].neighbours[static_cast<size_t>(e1)] = p0;
        }
        i = j;
    }

    // Location grid.
    if (!mesh.polys_.empty()) {
        Ground lo = mesh.polys_[0].min, hi = mesh.polys_[0].max;
        for (const auto& p : mesh.polys_) {
            lo = {std::min(lo.x, p.min.x), std::min(lo.z, p.min.z)};
            hi = {std::max(hi.x, p.max.x), std::max(hi.z, p.max.z)};
        }
        const int64_t extent = std::max(hi.x - lo.x, hi.z - lo.z);
        mesh.gridMin_ = lo;
        // The + 1 keeps the count within the limit. An extent of 640 gives cells of 11, and 640 /
        // 11 + 1 = 59 columns; cells of 10 would have given 65.
        mesh.cellSize_ = std::max<int64_t>(1, extent / GridCellsPerSide + 1);
        // Replaces the two divisions of each lookup by multiplications. It takes only values from
        // 0 up, which is why FindPolygon turns away points below the grid's corner before using
        // it.
        mesh.cellOf_ = NavMath::Divider(mesh.cellSize_);
        // One more than the quotient, so that a point exactly on the upper bound still has a cell.
        mesh.gridW_ = static_cast<int32_t>((hi.x - lo.x) / mesh.cellSize_ + 1);
        mesh.gridH_ = static_cast<int32_t>((hi.z - lo.z) / mesh.cellSize_ + 1);
        mesh.cells_.assign(static_cast<size_t>(mesh.gridW_) * static_cast<size_t>(mesh.gridH_), {});
        // A polygon is listed in every cell its bounding box touches, even where its outline does
        // not reach. Going through the polygons in order leaves each list ascending, and
        // FindPolygon's choice of the lowest index rests on that.
        for (size_t pi = 0; pi < mesh.polys_.size(); ++pi) {
            const auto& p = mesh.polys_[pi];
            const auto x0 = static_cast<int32_t>((p.min.x - lo.x) / mesh.cellSize_), x1 = static_cast<int32_t>((p.max.x - lo.x) / mesh.cellSize_);
            const auto z0 = static_cast<int32_t>((p.min.z - lo.z) / mesh.cellSize_), z1 = static_cast<int32_t>((p.max.z - lo.z) / mesh.cellSize_);
            for (int32_t z = z0; z <= z1; ++z)
                for (int32_t x = x0; x <= x1; ++x)
                    mesh.cells_[static_cast<size_t>(z) * static_cast<size_t>(mesh.gridW_) + static_cast<size_t>(x)].push_back(static_cast<int32_t>(pi));
        }
        // A polygon is convex and its test exact, so holding a cell's four corners it holds the cell.
        mesh.cellCover_.assign(mesh.cells_.size(), -1);
        for (int32_t z = 0; z < mesh.gridH_; ++z) {
            for (int32_t x = 0; x < mesh.gridW_; ++x) {
                const size_t cell = static_cast<size_t>(z) * static_cast<size_t>(mesh.gridW_) + static_cast<size_t>(x);
                if (mesh.cells_[cell].empty()) continue;
                // Only the first listed polygon may cover a cell. A later one could hold the whole
                // cell too, but the scan might still find a lower index for some point, and the
                // shortcut would then give a different answer.
                const int32_t first = mesh.cells_[cell].front();
                const Ground lo{mesh.gridMin_.x + x * mesh.cellSize_, mesh.gridMin_.z + z * mesh.cellSize_};
                // The last raw value that still falls in the cell: with a size of 11, the third
                // cell holds the offsets 22 to 32.
                const Ground hi{lo.x + mesh.cellSize_ - 1, lo.z + mesh.cellSize_ - 1};
                if (mesh.Contains(first, lo) && mesh.Contains(first, hi) && mesh.Contains(first, {lo.x, hi.z}) && mesh.Contains(first, {hi.x, lo.z}))
                    mesh.cellCover_[cell] = first;
            }
        }
    }
    // Flat means equal to the raw unit. One vertex differing by 1/65536 sends the polygon through
    // the weighted mean in PolygonHeight.
    for (auto& p : mesh.polys_) {
        if (p.verts.size() < 3) continue;
        p.flatY = mesh.data_.Vertices[static_cast<size_t>(p.verts[0])].Y.RawValue;
        p.flat = true;
        for (const auto v : p.verts) p.flat = p.flat && mesh.data_.Vertices[static_cast<size_t>(v)].Y.RawValue == p.flatY;
    }
    return mesh;
}

int32_t SimNavMesh::Region(int32_t polygon) const {
    if (polygon < 0 || polygon >= PolygonCount()) return -1;
    return polys_[static_cast<size_t>(polygon)].region;
}

// Edges are numbered in the stored winding, which may run against the source list: a clockwise
// triangle [4, 5, 6] is kept as [6, 5, 4], and its edge 0 runs from 6 to 5. A border edge and an
// index out of range both give -1.
int32_t SimNavMesh::Neighbour(int32_t polygon, int32_t edge) const {
    if (polygon < 0 || polygon >= PolygonCount()) return -1;
    const auto& p = polys_[static_cast<size_t>(polygon)];
    if (edge < 0 || edge >= static_cast<int32_t>(p.neighbours.size())) return -1;
    return p.neighbours[static_cast<size_t>(edge)];
}

// The polygon index must be valid. The border counts as inside, so a point on a shared edge is
// held by both neighbours and the caller's order decides between them.
bool SimNavMesh::Contains(int32_t polygon, Ground pt) const {
    const auto& p = polys_[static_cast<size_t>(polygon)];
    if (pt.x < p.min.x || pt.x > p.max.x || pt.z < p.min.z || pt.z > p.max.z) return false;
    // Inside (or on the border) when left of no edge; every edge is tested, in any order, each vertex
    // read once.
    const size_t n = p.verts.size();
    if (n == 0) return true;
    // Starting at the last vertex makes the closing edge the first one tested, so the loop needs
    // no wrap-around.
    Ground a = G(p.verts[n - 1]);
    for (size_t i = 0; i < n; ++i) {
        const Ground b = G(p.verts[i]);
        if (Cross(b - a, pt - a) < 0) return false;
        a = b;
    }
    return true;
}

// A point inside comes back unchanged. Otherwise each edge offers its closest point, and the first
// edge at the least squared distance wins, so the result is the same for all participants.
Ground SimNavMesh::ClosestOnPolygon(int32_t polygon, Ground pt) const {
    if (Contains(polygon, pt)) return pt;
    const auto& p = polys_[static_cast<size_t>(polygon)];
    const size_t n = p.verts.size();
    Ground best{};
    i128 bestD = -1;
    for (size_t i = 0; i < n; ++i) {
        const Ground c = NavMath::ClosestOnSegment(pt, G(p.verts[i]), G(p.verts[(i + 1) % n]));
        const i128 d = NavMath::DistanceSq(c, pt);
        if (bestD < 0 || d < bestD) {
            bestD = d;
            best = c;
        }
    }
    return best;
}

// Returns the lowest-numbered polygon in the mask that holds the point, or -1. The height of the
// point plays no part, so where polygons lie above one another the index decides, not the nearest
// floor.
int32_t SimNavMesh::FindPolygon(const FixedVector3& point, uint32_t regionMask) const {
    if (cells_.empty()) return -1;
    const Ground pt{NavMath::Bound(point.X.RawValue, NavMath::QueryLimitRaw), NavMath::Bound(point.Z.RawValue, NavMath::QueryLimitRaw)};
    if (pt.x < gridMin_.x || pt.z < gridMin_.z) return -1;
    const int64_t cx = cellOf_(pt.x - gridMin_.x), cz = cellOf_(pt.z - gridMin_.z);
    // Compared as 64-bit values before any narrowing: a far query point can give a cell number
    // beyond 32 bits.
    if (cx >= gridW_ || cz >= gridH_) return -1;
    const size_t cell = static_cast<size_t>(cz) * static_cast<size_t>(gridW_) + static_cast<size_t>(cx);
    // The first listed polygon holding the whole cell is the answer wherever its region is asked for.
    if (const int32_t cover = cellCover_[cell]; cover >= 0 && InMask(regionMask, polys_[static_cast<size_t>(cover)].region)) return cover;
    for (int32_t pi : cells_[cell]) {
        if (InMask(regionMask, polys_[static_cast<size_t>(pi)].region) && Contains(pi, pt)) return pi;
    }
    return -1;
}

// Gives 0 for an index out of range. A point outside the polygon still gets a height, and it stays
// between the lowest and highest vertex because negative weights are cut to zero.
FixedPoint SimNavMesh::PolygonHeight(int32_t polygon, FixedPoint x, FixedPoint z) const {
    if (polygon < 0 || polygon >= PolygonCount()) return FixedPoint::Zero;
    const auto& p = polys_[static_cast<size_t>(polygon)];
    // A flat polygon (every vertex at one height): the weighted mean below is exactly that height.
    if (p.flat) return Raw(p.flatY);
    const Ground pt{NavMath::Bound(x.RawValue, NavMath::QueryLimitRaw), NavMath::Bound(z.RawValue, NavMath::QueryLimitRaw)};
    // Fan triangles from vertex 0: take the one the point is most inside of (first on equal terms),
    // clamp its barycentric weights at zero and interpolate the vertex heights.
    i128 best[3] = {0, 0, 0};
    size_t bestI = 1;
    i128 bestMin = 0;
    bool have = false;
    const Ground a = G(p.verts[0]);
    for (size_t i = 1; i + 1 < p.verts.size(); ++i) {
        const Ground b = G(p.verts[i]), c = G(p.verts[i + 1]);
        // Each weight is twice the area of the triangle opposite its corner. With a = (0,0), b =
        // (4,0), c = (0,4) and the point (1,1) they are 8, 4 and 4; heights 0, 8 and 0 then give
        // 32 / 16 = 2.
        const i128 w[3] = {Cross(b - pt, c - pt), Cross(c - pt, a - pt), Cross(a - pt, b - pt)};
        // The least weight is negative when the point is outside the triangle, so the largest such
        // minimum picks the triangle that holds it, or else the one it misses least by this
        // measure.
        const i128 m = std::min({w[0], w[1], w[2]});
        if (!have || m > bestMin) {
            have = true;
            bestMin = m;
            bestI = i;
            std::copy(w, w + 3, best);
        }
    }
    const int64_t y[3] = {data_.Vertices[static_cast<size_t>(p.verts[0])].Y.RawValue,
                          data_.Vertices[static_cast<size_t>(p.verts[bestI])].Y.RawValue,
                          data_.Vertices[static_cast<size_t>(p.verts[bestI + 1])].Y.RawValue};
    i128 sum = 0, acc = 0;
    for (int k = 0; k < 3; ++k) {
        const i128 w = std::max<i128>(best[k], 0);
        sum += w;
        acc += w * y[k];
    }
    // The uncut weights add up to twice the triangle's area, so the sum is zero only when its
    // three corners lie in a line. Vertex 0 then gives the height and the division is avoided.
    if (sum == 0) return Raw(y[0]);
    return Raw(static_cast<int64_t>(acc / sum));
}

// Unlike Clamp, this never moves the point: off the mesh there is no height at all.
std::optional<FixedPoint> SimNavMesh::GroundHeight(const FixedVector3& point) const {
    const int32_t pi = FindPolygon(point);
    if (pi < 0) return std::nullopt;
    return PolygonHeight(pi, point.X, point.Z);
}

// Finds some polygon in the mask close to the point, not necessarily the closest. Clamp only needs
// it as a first bound, so a poor pick costs time but does not change its answer.
int32_t SimNavMesh::NearbyPolygon(Ground pt, uint32_t regionMask) const {
    if (cells_.empty()) return -1;
    // The point's cell (the nearest one when outside the grid), then rings of cells around it.
    const int64_t cx = std::clamp<int64_t>((pt.x - gridMin_.x) / cellSize_, 0, gridW_ - 1);
    // Ordinary division, because the difference may be negative here and cellOf_ does not take
    // such values. The clamp moves an outside point to the border cells.
    const int64_t cz = std::clamp<int64_t>((pt.z - gridMin_.z) / cellSize_, 0, gridH_ - 1);
    auto listed = [&](int64_t x, int64_t z) {
        if (x < 0 || x >= gridW_ || z < 0 || z >= gridH_) return -1;
        for (int32_t pi : cells_[static_cast<size_t>(z * gridW_ + x)])
            if (InMask(regionMask, polys_[static_cast<size_t>(pi)].region)) return pi;
        return -1;
    };
    // The start cell lies in the grid, so a radius of one less than its longer side already
    // reaches every cell.
    for (int64_t r = 0; r < std::max(gridW_, gridH_); ++r) {
        for (int64_t z = cz - r; z <= cz + r; ++z) {
            const bool edge = z == cz - r || z == cz + r;
            // Top and bottom rows of a ring are walked cell by cell, the rows between only at
            // their two ends. For r = 2 a middle row visits cx - 2 and cx + 2. At r = 0 the step
            // must be 1, as 2 * r would never advance.
            for (int64_t x = cx - r; x <= cx + r; x += edge || r == 0 ? 1 : 2 * r)
                if (const int32_t pi = listed(x, z); pi >= 0) return pi;
        }
    }
    return -1;
}

// Moves the point to the walkable area of the mask. A point already over a polygon keeps its X and
// Z and only takes the ground height; any other goes to the closest border point.
SimNavMeshPoint SimNavMesh::Clamp(const FixedVector3& point, uint32_t regionMask) const {
    SimNavMeshPoint out;
    out.Position = point;
    const int32_t inside = FindPolygon(point, regionMask);
    if (inside >= 0) {
        out.Polygon = inside;
        out.Position.Y = PolygonHeight(inside, point.X, point.Z);
        return out;
    }
    const Ground pt{NavMath::Bound(point.X.RawValue, NavMath::QueryLimitRaw), NavMath::Bound(point.Z.RawValue, NavMath::QueryLimitRaw)};
    // The answer is the first polygon (in order) at the least distance. A polygon near the point,
    // measured first, bounds that distance, so that far polygons are passed over by their boxes alone.
    i128 bestD = -1;
    Ground best{};
    if (const int32_t near = NearbyPolygon(pt, regionMask); near >= 0) {
        best = ClosestOnPolygon(near, pt);
        bestD = NavMath::DistanceSq(best, pt);
        out.Polygon = near;
    }
    for (int32_t pi = 0; pi < PolygonCount(); ++pi) {
        const auto& p = polys_[static_cast<size_t>(pi)];
        if (pi == out.Polygon || !InMask(regionMask, p.region)) continue;
        // The closest point of a polygon lies within its bounds: bounds farther than the best so far
        // (or as far, for a polygon after the best) cannot give a better one, so it is passed over.
        if (bestD >= 0) {
            // The gap to the box on each axis, 0 when the point lies within its range: for a box
            // from 10 to 20 and a point at 7 it is 3.
            const int64_t gx = pt.x < p.min.x ? p.min.x - pt.x : (pt.x > p.max.x ? pt.x - p.max.x : 0);
            const int64_t gz = pt.z < p.min.z ? p.min.z - pt.z : (pt.z > p.max.z ? pt.z - p.max.z : 0);
            const i128 box = NavMath::LengthSq({gx, gz});
            // With a best of 25, a box at gaps 3 and 4 is also 25. A higher index is skipped since
            // it would lose the tie, while a lower one must still be measured because it would
            // win.
            if (box > bestD || (box == bestD && pi > out.Polygon)) continue;
        }
        const Ground c = ClosestOnPolygon(pi, pt);
        const i128 d = NavMath::DistanceSq(c, pt);
        // The index test undoes the head start of the nearby polygon, so the result equals that of
        // a plain scan in order.
        if (bestD < 0 || d < bestD || (d == bestD && pi < out.Polygon)) {
            bestD = d;
            best = c;
            out.Polygon = pi;
        }
    }
    // The height is taken at the moved point, not at the one asked for.
    if (out.Polygon >= 0) out.Position = {Raw(best.x), PolygonHeight(out.Polygon, Raw(best.x), Raw(best.z)), Raw(best.z)};
    return out;
}

// Simple funnel over the corridor's portals; returns the corners after the start, each with the
// polygon whose height it takes, the goal last.
std::vector<Ground> SimNavMesh::Funnel(Ground start, Ground goal, const std::vector<int32_t>& corridor) const {
    std::vector<std::pair<Ground, Ground>> portals;  // (left, right) seen along the walk
    portals.emplace_back(start, start);
    for (size_t k = 0; k + 1 < corridor.size(); ++k) {
        const auto& p = polys_[static_cast<size_t>(corridor[k])];
        const size_t n = p.verts.size();
        for (size_t e = 0; e < n; ++e) {
            if (p.neighbours[e] == corridor[k + 1]) {
                // The polygon is counter-clockwise: leaving through edge a->b, b is on the left.
                portals.emplace_back(G(p.verts[(e + 1) % n]), G(p.verts[e]));
                // One portal for each step of the corridor. Start and goal stand as portals of
                // zero width at the two ends, so the goal goes through the same tests as any edge.
                break;
            }
        }
    }
    portals.emplace_back(goal, goal);

    std::vector<Ground> out;
    Ground apex = start, left = start, right = start;
    // The portal at which each side was last set. When a side becomes a corner, the scan resumes
    // from its portal.
    size_t apexI = 0, leftI = 0, rightI = 0;
    // The scan jumps back at each corner, so the steps are counted and limited: three portals
    // allow 4 * 9 + 16 = 52. If the limit is reached, the goal is still appended below.
    const size_t guard = 4 * portals.size() * portals.size() + 16;
    size_t steps = 0;
    for (size_t i = 1; i < portals.size() && steps < guard; ++i, ++steps) {
        const Ground l = portals[i].first, r = portals[i].second;
        // The right side may only move inwards, to the left; a portal end that would widen the
        // funnel is ignored.
        if (Cross(right - apex, r - apex) >= 0) {
            if (apex == right || Cross(left - apex, r - apex) < 0) {
                right = r;
                rightI = i;
            } else {
                // The new right end has crossed the left side, so the path must bend there. From
                // apex (0,0) with left (-1,4) and right (1,4), a right end at (-2,4) makes (-1,4)
                // a corner. One vertex can bound several portals in a row, hence the test for a
                // repeat.
                if (out.empty() || !(out.back() == left)) out.push_back(left);
                apex = left;
                apexI = leftI;
                right = left = apex;
                rightI = leftI = apexI;
                // The loop's increment follows, so the scan goes on with the portal after the one
                // that set the new apex.
                i = apexI;
                continue;
            }
        }
        // The mirror image for the left side: it moves only to the right, and crossing the right
        // side makes that one the corner.
        if (Cross(left - apex, l - apex) <= 0) {
            if (apex == left || Cross(right - apex, l - apex) > 0) {
                left = l;
                leftI = i;
            } else {
                if (out.empty() || !(out.back() == right)) out.push_back(right);
                apex = right;
                apexI = rightI;
                right = left = apex;
                rightI = leftI = apexI;
                i = apexI;
                continue;
            }
        }
    }
    if (!out.empty() && out.back() == start) out.erase(out.end() - 1);
    // The list is therefore never empty and ends with the goal, which FindPath uses to tell the
    // last entry from the corners.
    if (out.empty() || !(out.back() == goal)) out.push_back(goal);
    return out;
}

SimNavPath SimNavMesh::FindPath(const FixedVector3& start, const FixedVector3& target, uint32_t regionMask, int32_t maxPoints) const {
    SimNavPath path;
    // Room for both ends, so a path without corners is never cut.
    maxPoints = std::max(maxPoints, 2);
    const SimNavMeshPoint s = Clamp(start, regionMask);
    if (!s.IsValid()) {
        path.Status = SimNavPathStatus::Failed;
        return path;
    }
    // The start has shown that the mask holds at least one polygon, so the target finds one as
    // well and needs no test of its own.
    SimNavMeshPoint t = Clamp(target, regionMask);
    const Ground sg{s.Position.X.RawValue, s.Position.Z.RawValue};
    Ground tg{t.Position.X.RawValue, t.Position.Z.RawValue};
    path.Status = SimNavPathStatus::Complete;

    std::vector<int32_t> corridor;
    // Inside one convex polygon the straight line is always walkable. Across several, Walk proves
    // it, and the search is skipped.
    if (s.Polygon == t.Polygon || Walk(s.Polygon, sg, tg, regionMask)) {
        path.Points = {s.Position, t.Position};
        return path;
    } else {
        const size_t n = polys_.size();
        constexpr int64_t Inf = std::numeric_limits<int64_t>::max();
        // Cost of reaching each polygon, measured to its entry point: the middle of the edge it
        // was last entered by, or the start itself. These costs choose the corridor; Funnel works
        // out the final corners.
        std::vector<int64_t> g(n, Inf);
        std::vector<int32_t> parent(n, -1);
        std::vector<Ground> entry(n);
        std::vector<char> closed(n, 0);
        using Key = std::tuple<int64_t, int32_t, int64_t>;  // f, polygon, g: a total order, so pops are fixed
        std::priority_queue<Key, std::vector<Key>, std::greater<Key>> open;
        g[static_cast<size_t>(s.Polygon)] = 0;
        entry[static_cast<size_t>(s.Polygon)] = sg;
        open.emplace(NavMath::Distance(sg, tg), s.Polygon, 0);
        bool found = false;
        while (!open.empty()) {
            const auto [f, pi, pg] = open.top();
            open.pop();
            const auto pu = static_cast<size_t>(pi);
            // The queue cannot change an entry, so a cheaper way pushes a second one. The older
            // entry no longer matches the stored cost and is dropped here.
            if (closed[pu] || pg != g[pu]) continue;
            closed[pu] = 1;
            if (pi == t.Polygon) {
                found = true;
                break;
            }
            const auto& p = polys_[pu];
            const size_t vn = p.verts.size();
            for (size_t e = 0; e < vn; ++e) {
                const int32_t q = p.neighbours[e];
                if (q < 0 || !InMask(regionMask, polys_[static_cast<size_t>(q)].region)) continue;
                const auto qu = static_cast<size_t>(q);
                const Ground a = G(p.verts[e]), b = G(p.verts[(e + 1) % vn]);
                const Ground mid{(a.x + b.x) / 2, (a.z + b.z) / 2};
                int64_t ng = g[pu] + NavMath::Distance(entry[pu], mid);
                const int64_t h = NavMath::Distance(mid, tg);
                // The target's cost includes the last leg. With 10 so far, 5 to the edge and 7
                // from there, an ordinary polygon gets cost 15 and key 22, while the target gets
                // 22 for both, so its key holds no estimate.
                if (q == t.Polygon) ng += h;
                if (ng < g[qu]) {
                    g[qu] = ng;
                    parent[qu] = pi;
                    entry[qu] = mid;
                    // A closed polygon may be opened again: its entry point moves with the edge
                    // used, so a cheaper way can still turn up after it was expanded.
                    closed[qu] = 0;
                    open.emplace(ng + (q == t.Polygon ? 0 : h), q, ng);
                }
            }
        }
        int32_t end = t.Polygon;
        if (!found) {
            // Unreachable: walk to the reached point nearest to the target (lower polygon on ties).
            path.Status = SimNavPathStatus::Partial;
            i128 bestD = -1;
            for (size_t pi = 0; pi < n; ++pi) {
                if (g[pi] == Inf) continue;
                const Ground c = ClosestOnPolygon(static_cast<int32_t>(pi), tg);
                const i128 d = NavMath::DistanceSq(c, tg);
                if (bestD < 0 || d < bestD) {
                    bestD = d;
                    end = static_cast<int32_t>(pi);
                    tg = c;
                }
            }
            t.Polygon = end;
            t.Position = {Raw(tg.x), PolygonHeight(end, Raw(tg.x), Raw(tg.z)), Raw(tg.z)};
        }
        // Parents lead back to the start, whose own parent stays -1 because no cost can be less
        // than its 0.
        for (int32_t c = end; c >= 0; c = parent[static_cast<size_t>(c)]) corridor.push_back(c);
        std::reverse(corridor.begin(), corridor.end());
    }

    path.Points.push_back(s.Position);
    const std::vector<Ground> corners = Funnel(sg, tg, corridor);
    for (size_t i = 0; i < corners.size(); ++i) {
        // The limit counts the start as well. With a limit of 4 and three corners before the goal,
        // the path holds the start and the corners, lacks the goal and is marked as cut.
        if (static_cast<int32_t>(path.Points.size()) >= maxPoints) {
            path.IsCut = true;
            break;
        }
        const Ground c = corners[i];
        // The last entry is the goal, whose height is already known in t, so it needs no search
        // among the vertices.
        if (i + 1 == corners.size()) {
            path.Points.push_back(t.Position);
            break;
        }
        // A corner is a portal vertex: take its height from the first corridor polygon that has it.
        FixedPoint y = FixedPoint::Zero;
        for (int32_t pi : corridor) {
            bool has = false;
            for (int32_t v : polys_[static_cast<size_t>(pi)].verts) {
                // Matched by position, as Funnel hands back coordinates and not vertex numbers.
                if (G(v) == c) {
                    y = data_.Vertices[static_cast<size_t>(v)].Y;
                    has = true;
                    break;
                }
            }
            if (has) break;
        }
        path.Points.push_back({Raw(c.x), y, Raw(c.z)});
    }
    if (path.Points.size() == 1) path.Points.push_back(t.Position);
    return path;
}

// True when the straight line from start to end stays on polygons of the mask. A start off the
// mesh gives false and is not moved onto it.
bool SimNavMesh::Raycast(const FixedVector3& start, const FixedVector3& end, uint32_t regionMask) const {
    const int32_t from = FindPolygon(start, regionMask);
    if (from < 0) return false;
    // The start needs no bound: FindPolygon has placed it on the grid, far inside the query limit.
    // The end may be anywhere.
    const Ground s{start.X.RawValue, start.Z.RawValue};
    const Ground e{NavMath::Bound(end.X.RawValue, NavMath::QueryLimitRaw), NavMath::Bound(end.Z.RawValue, NavMath::QueryLimitRaw)};
    return Walk(from, s, e, regionMask);
}

bool SimNavMesh::Walk(int32_t polygon, Ground from, Ground to, uint32_t regionMask) const {
    // A straight line enters a convex polygon at most once, so more steps than polygons means it
    // is not advancing, and the walk gives up with false.
    for (int32_t steps = 0; steps <= PolygonCount(); ++steps) {
        const auto& p = polys_[static_cast<size_t>(polygon)];
        const size_t n = p.verts.size();
        // Leave through the edge the segment crosses first (fractions in 2^-32 steps); none: the end
        // point lies in this polygon.
        int64_t bestT = 0;
        int32_t bestEdge = -1;
        for (size_t e = 0; e < n; ++e) {
            const Ground a = G(p.verts[e]), b = G(p.verts[(e + 1) % n]);
            const i128 endSide = Cross(b - a, to - a);
            if (endSide >= 0) continue;  // the end is on the inner side of this edge
            const i128 startSide = Cross(b - a, from - a);
            // Both ends outside one edge: the segment only grazes this polygon (through a vertex).
            // Leave such cases to A*.
            if (startSide < 0) return false;
            // The crossing must lie on the edge itself, not on its line: collinear edges share the line.
            const Ground dir = to - from;
            // The ends of the edge must lie on different sides of the line, or on it. Zero is let
            // through, so a line through a vertex still counts as crossing.
            const i128 sa = Cross(dir, a - from), sb = Cross(dir, b - from);
            if ((sa > 0 && sb > 0) || (sa < 0 && sb < 0)) continue;
            const i128 den = startSide - endSide;  // > 0
            i128 num = startSide;
            i128 d = den;
            // Both halves shrink together, so their ratio is kept but for the dropped bits. Below
            // 2^90, the shift by 32 stays under 2^122 and cannot overflow.
            while (num >= (i128{1} << 90) || d >= (i128{1} << 90)) {
                num >>= 1;
                d >>= 1;
            }
            // The part of the way at which the edge is crossed: a start side of 3 and an end side
            // of -1 give 3 / 4 of 2^32, or 3221225472. It never exceeds 2^32, as the start side is
            // at most the denominator.
            const int64_t t = d == 0 ? 0 : static_cast<int64_t>((num << 32) / d);
            if (bestEdge < 0 || t < bestT) {
                bestT = t;
                bestEdge = static_cast<int32_t>(e);
            }
        }
        if (bestEdge < 0) {
            // No way out: the end lies here, unless it is outside some edge whose crossing missed it.
            for (size_t e = 0; e < n; ++e) {
                if (Cross(G(p.verts[(e + 1) % n]) - G(p.verts[e]), to - G(p.verts[e])) < 0) return false;
            }
            return true;
        }
        const int32_t next = p.neighbours[static_cast<size_t>(bestEdge)];
        // The border of the mesh and a region outside the mask stop the line alike.
        if (next < 0 || !InMask(regionMask, polys_[static_cast<size_t>(next)].region)) return false;
        polygon = next;
    }
    return false;
}

// ---- file format ----------------------------------------------------------------------------

std::optional<SimNavMesh> SimNavMesh::FromJson(std::string_view text, std::string* error) {
    auto doc = NavJson::Parse(text, error);
    if (!doc) return std::nullopt;
    const auto& j = *doc;
    // Puts the same prefix on every message from here on; Fail copes with a null error.
    auto fail = [&](const std::string& m) -> std::optional<SimNavMesh> {
        Fail(error, "nav mesh: " + m);
        return std::nullopt;
    };
    if (!j.is_object()) return fail("the document must be an object");
    if (!j.contains("format") || j["format"] != "simkit-navmesh") return fail("\"format\" must be \"simkit-navmesh\"");
    if (!j.contains("version") || j["version"] != 1) return fail("\"version\" must be 1");
    SimNavMeshData data;
    if (j.contains("minAgentRadius")) {
        auto r = NavJson::ToFixed(j["minAgentRadius"]);
        if (!r) return fail("\"minAgentRadius\" must be a number");
        // Only the type is tested here; Create refuses a negative radius.
        data.MinAgentRadius = *r;
    }
    if (!j.contains("vertices") || !j["vertices"].is_array()) return fail("\"vertices\" must be an array");
    for (const auto& v : j["vertices"]) {
        if (!v.is_array() || v.size() != 3) return fail("a vertex must be [x, y, z]");
        auto x = NavJson::ToFixed(v[0]), y = NavJson::ToFixed(v[1]), z = NavJson::ToFixed(v[2]);
        if (!x || !y || !z) return fail("a vertex coordinate is not a number");
        data.Vertices.emplace_back(*x, *y, *z);
    }
    if (!j.contains("polygons") || !j["polygons"].is_array()) return fail("\"polygons\" must be an array");
    for (const auto& p : j["polygons"]) {
        if (!p.is_object() || !p.contains("vertices") || !p["vertices"].is_array()) return fail("a polygon needs \"vertices\"");
        SimNavMeshPolygon poly;
        for (const auto& i : p["vertices"]) {
            // Bounded so that the cast to 32 bits keeps the value. Whether such a vertex exists is
            // left to Create, which knows the final count.
            if (!i.is_number_integer() || i.get<int64_t>() < 0 || i.get<int64_t>() > INT32_MAX) return fail("a polygon vertex must be an index");
            poly.Vertices.push_back(static_cast<int32_t>(i.get<int64_t>()));
        }
        if (p.contains("region")) {
            if (!p["region"].is_number_integer()) return fail("\"region\" must be an integer");
            const auto r = p["region"].get<int64_t>();
            if (r < 0 || r > 31) return fail("\"region\" must lie in 0..31");
            poly.Region = static_cast<int32_t>(r);
        }
        data.Polygons.push_back(std::move(poly));
    }
    // Create's message is caught here so that it gets the prefix too. Loaded through
    // SimNavAssetLoader it reads, for example, "a.json: nav mesh: polygon 3 is not convex".
    std::string inner;
    auto mesh = Create(std::move(data), &inner);
    if (!mesh) return fail(inner);
    return mesh;
}

// Writes the source data, not the prepared polygons, so vertex order stays as it was given even
// where Create reversed it. FormatFixed reads back to the same raw value, so loading the text
// again builds the same mesh.
std::string SimNavMesh::ToJson() const {
    std::string out = "{\n  \"format\": \"simkit-navmesh\",\n  \"version\": 1,\n  \"minAgentRadius\": " + NavJson::FormatFixed(data_.MinAgentRadius) +
                      ",\n  \"vertices\": [";
    for (size_t i = 0; i < data_.Vertices.size(); ++i) {
        const auto& v = data_.Vertices[i];
        out += (i ? ",\n    [" : "\n    [") + NavJson::FormatFixed(v.X) + ", " + NavJson::FormatFixed(v.Y) + ", " + NavJson::FormatFixed(v.Z) + "]";
    }
    out += "\n  ],\n  \"polygons\": [";
    for (size_t i = 0; i < data_.Polygons.size(); ++i) {
        const auto& p = data_.Polygons[i];
        // The comma goes in front of every entry but the first, as JSON allows none after the
        // last.
        out += i ? ",\n    {\"vertices\": [" : "\n    {\"vertices\": [";
        for (size_t k = 0; k < p.Vertices.size(); ++k) out += (k ? ", " : "") + std::to_string(p.Vertices[k]);
        out += "], \"region\": " + std::to_string(p.Region) + "}";
    }
    out += "\n  ]\n}\n";
    return out;
}

}  // namespace Halvrek::SimKit
