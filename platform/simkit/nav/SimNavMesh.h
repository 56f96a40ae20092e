#pragma once
// A navigation mesh: convex polygons on the ground plane (X and Z) whose vertices carry heights (Y),
// each polygon tagged with a region, baked for a minimum agent radius. Immutable once created; every
// query is integer-only and breaks ties in a fixed, documented order:
//   - a point on a shared edge belongs to the polygon with the lower index;
//   - of equally near points the one on the lower polygon index, then the lower edge index, wins;
//   - A* pops the lowest f cost first, then the lower polygon index, and expands edges in vertex order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/SimAsset.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/nav/NavMath.h"

namespace Halvrek::SimKit {

struct SimNavMeshPolygon {
    std::vector<int32_t> Vertices;  // indices into SimNavMeshData::Vertices, convex, either winding
    int32_t Region = 0;             // 0..31; queries may exclude regions by mask
};

// What a mesh file holds (see SimNavMesh::FromJson for the format).
struct SimNavMeshData {
    FixedPoint MinAgentRadius;
    std::vector<FixedVector3> Vertices;  // X, Z on the ground plane; Y the height
    std::vector<SimNavMeshPolygon> Polygons;
};

// A point on the mesh and the polygon it lies on.
struct SimNavMeshPoint {
    FixedVector3 Position;
    int32_t Polygon = -1;
    [[nodiscard]] bool IsValid() const { return Polygon >= 0; }
};

enum class SimNavPathStatus : int32_t {
    None = 0,      // no path asked for
    Complete = 1,  // reaches the (clamped) target
    Partial = 2,   // the target is not reachable: ends at the reachable point nearest to it
    Failed = 3,    // the start is not on the mesh or the mesh is empty
};

struct SimNavPath {
    SimNavPathStatus Status = SimNavPathStatus::None;
    // Corner points of the string-pulled path, starting with the (clamped) start and ending with
    // the end point; a straight path has two points.
    std::vector<FixedVector3> Points;
    // The path was longer than asked for and ends at a corner short of its end.
    bool IsCut = false;
};

class SimNavMesh : public AssetBase<SimNavMesh> {
public:
    static constexpr std::string_view ClassName = "SimNavMesh";
    static constexpr uint32_t AllRegions = 0xFFFFFFFFu;
    static constexpr int32_t MaxPolygonVertices = 32;

    SimNavMesh() = default;  // the empty mesh: every query fails

    // Checks and indexes the data. Fails (with a message in error) on a vertex index out of range, a
    // polygon with fewer than 3 or more than MaxPolygonVertices vertices, a repeated vertex, a
    // non-convex or zero-area polygon, an edge shared by more than two polygons, a region outside
    // 0..31, a negative radius, or coordinates beyond +-2^20 units.
    [[nodiscard]] static std::optional<SimNavMesh> Create(SimNavMeshData data, std::string* error = nullptr);
    [[nodiscard]] static std::optional<SimNavMesh> FromJson(std::string_view text, std::string* error = nullptr);
    [[nodiscard]] std::string ToJson() const;

    [[nodiscard]] const SimNavMeshData& Data() const { return data_; }
    [[nodiscard]] FixedPoint MinAgentRadius() const { return data_.MinAgentRadius; }
    [[nodiscard]] int32_t PolygonCount() const { return static_cast<int32_t>(polys_.size()); }
    [[nodiscard]] int32_t Region(int32_t polygon) const;
    // Neighbour across edge e (from vertex e to e+1) of a polygon, -1 for a border edge.
    [[nodiscard]] int32_t Neighbour(int32_t polygon, int32_t edge) const;

    // The lowest-index polygon whose area (edges included) holds the point's X and Z, or -1.
    [[nodiscard]] int32_t FindPolygon(const FixedVector3& point, uint32_t regionMask = AllRegions) const;

    // The point itself (with the mesh height) when it lies on the mesh, else the nearest point of the
    // mesh on the ground plane. Invalid (Polygon -1, Position unchanged) only for an empty mesh or when
    // the mask excludes every polygon.
    [[nodiscard]] SimNavMeshPoint Clamp(const FixedVector3& point, uint32_t regionMask = AllRegions) const;

    // Height of the mesh under the point when it lies on the mesh.
    [[nodiscard]] std::optional<FixedPoint> GroundHeight(const FixedVector3& point) const;
    // Height of the given polygon's surface at the point (extended past its edges when outside).
    [[nodiscard]] FixedPoint PolygonHeight(int32_t polygon, FixedPoint x, FixedPoint z) const;

    // A* over the polygons followed by string pulling. Start and target are clamped to the mesh first;
    // when the straight segment between them stays on the mesh (see Raycast), that segment is the path.
    // maxPoints caps the number of path points (at least 2); a longer path is cut and ends at its
    // maxPoints-th corner (IsCut; Status stays Complete or Partial; the caller plans again from there).
    [[nodiscard]] SimNavPath FindPath(const FixedVector3& start, const FixedVector3& target,
                                      uint32_t regionMask = AllRegions, int32_t maxPoints = 256) const;

    // Whether the straight ground segment from start to end stays on the mesh, walking from the polygon
    // under start through shared edges (the first exit edge along the segment; the lower edge index when
    // it leaves through a vertex). False when start is off the mesh or a border or masked polygon is met.
    [[nodiscard]] bool Raycast(const FixedVector3& start, const FixedVector3& end, uint32_t regionMask = AllRegions) const;

private:
    [[nodiscard]] bool Walk(int32_t fromPolygon, NavMath::Ground from, NavMath::Ground to, uint32_t regionMask) const;
    struct Poly {
        std::vector<int32_t> verts;    // counter-clockwise in X-Z
        std::vector<int32_t> neighbours;
        int32_t region = 0;
        NavMath::Ground min, max;      // bounding box
        bool flat = false;             // three or more vertices, every one at flatY
        int64_t flatY = 0;
    };
    [[nodiscard]] NavMath::Ground G(int32_t vertex) const;
    [[nodiscard]] bool Contains(int32_t polygon, NavMath::Ground p) const;
    [[nodiscard]] NavMath::Ground ClosestOnPolygon(int32_t polygon, NavMath::Ground p) const;
    // Some polygon in the mask listed in the grid cells nearest the point (-1 when none is).
    [[nodiscard]] int32_t NearbyPolygon(NavMath::Ground p, uint32_t regionMask) const;
    [[nodiscard]] std::vector<NavMath::Ground> Funnel(NavMath::Ground start, NavMath::Ground goal,
                                                      const std::vector<int32_t>& corridor) const;

    SimNavMeshData data_;
    std::vector<Poly> polys_;
    // Uniform grid over the bounds; each cell lists, ascending, the polygons whose box overlaps it.
    NavMath::Ground gridMin_;
    int64_t cellSize_ = 1;
    NavMath::Divider cellOf_;  // by cellSize_
    int32_t gridW_ = 0, gridH_ = 0;
    std::vector<std::vector<int32_t>> cells_;
    // Per cell: its first listed polygon when that polygon holds every point of the cell, else -1.
    std::vector<int32_t> cellCover_;
};

}  // namespace Halvrek::SimKit
