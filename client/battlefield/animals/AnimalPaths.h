#pragma once
// The run-time side of the animals' authored paths: random points in areas, the waypoints each path
// kind builds, and the curve through them sampled into a polyline that a movement follows by length.
#include <cstdint>
#include <vector>

#include "client/room/RoomServices.h"
#include "client/shell/settings/BattleAnimalsSettings.h"

namespace Halvrek::Client::Battle {

// A path as built for one movement.
struct BuiltAnimalPath {
    std::vector<Mathf::Vector3> waypoints;
    AnimalPathType pathType = AnimalPathType::CatmullRom;
    int32_t resolution = 1;

    // The first waypoint; the origin without any.
    [[nodiscard]] Mathf::Vector3 StartPoint() const { return waypoints.empty() ? Mathf::Vector3{} : waypoints.front(); }
    // The curve through the waypoints, resolution pieces per segment (the waypoints themselves for a
    // straight path).
    [[nodiscard]] std::vector<Mathf::Vector3> Sample() const;
};

// The centre for radius 0; otherwise the centre moved by a point drawn uniformly inside the circle in
// the ground plane (the height stays).
[[nodiscard]] Mathf::Vector3 GetRandomPointInArea(const PointArea& area, IClientRandom& random);

// SetupPath of each kind: new waypoints (random where the kind draws them); resolution at least 1.
[[nodiscard]] BuiltAnimalPath SetupPath(const PartPath& path);
[[nodiscard]] BuiltAnimalPath SetupPath(const LinerPath& path, IClientRandom& random);
[[nodiscard]] BuiltAnimalPath SetupPath(const PathSamplingPoints& path, IClientRandom& random);

// A polyline walked by the fraction of its length.
class PathWalk {
public:
    explicit PathWalk(std::vector<Mathf::Vector3> points);
    [[nodiscard]] Mathf::Vector3 PointAt(float fraction) const;
    // The unit direction of the piece under the fraction; zero for a path without length.
    [[nodiscard]] Mathf::Vector3 DirectionAt(float fraction) const;
    [[nodiscard]] float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }

private:
    [[nodiscard]] size_t PieceAt(float distance) const;
    std::vector<Mathf::Vector3> points_;
    std::vector<float> cumulative_;  // length up to each point
};

}  // namespace Halvrek::Client::Battle
