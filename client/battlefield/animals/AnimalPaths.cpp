/*
 * Turns authored paths into waypoints and walks along them. A SetupPath overload makes the random
 * choices once, Sample expands the waypoints into a polyline according to the path type, and
 * PathWalk maps a fraction of the polyline's length to a point and a direction. Measuring by
 * length keeps the speed even where the points are unevenly spaced.
 */
#include "client/battlefield/animals/AnimalPaths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Halvrek::Client::Battle {

namespace {

using Mathf::Vector3;

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

// The uniform Catmull-Rom segment from p1 to p2.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

Vector3 Bezier(Vector3 p0, Vector3 c1, Vector3 c2, Vector3 p1, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t);
}

// Raises the resolution to at least 1, since it later divides the curve parameter.
BuiltAnimalPath Built(const AnimalPath& path, std::vector<Vector3> waypoints) {
    return {std::move(waypoints), path.pathType, std::max(1, path.resolution)};
}

}  // namespace

// The first waypoint is stored once and each piece then adds only its later points, so joints are
// not doubled. Three Catmull-Rom waypoints at resolution 4 give 1 + 2 * 4 = 9 points.
std::vector<Vector3> BuiltAnimalPath::Sample() const {
    const size_t n = waypoints.size();
    if (n < 2 || pathType == AnimalPathType::Linear) return waypoints;
    const auto pieces = static_cast<size_t>(std::max(1, resolution));
    std::vector<Vector3> out{waypoints.front()};
    if (pathType == AnimalPathType::CatmullRom) {
        for (size_t i = 0; i + 1 < n; ++i) {
            // The end segments lack an outer neighbour, so the first or last waypoint stands in
            // for it.
            const Vector3 p0 = waypoints[i == 0 ? 0 : i - 1], p1 = waypoints[i], p2 = waypoints[i + 1];
            const Vector3 p3 = waypoints[std::min(i + 2, n - 1)];
            for (size_t k = 1; k <= pieces; ++k)
                out.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(k) / static_cast<float>(pieces)));
        }
        return out;
    }
    // Cubic Bezier: after the first point, each triple is (control, control, end); a shorter rest runs straight.
    size_t i = 0;
    // With six waypoints, 0 to 3 form one curve; the loop stops at i = 3, and points 4 and 5 are
    // appended as straight pieces.
    for (; i + 3 < n; i += 3)
        for (size_t k = 1; k <= pieces; ++k)
            out.push_back(Bezier(waypoints[i], waypoints[i + 1], waypoints[i + 2], waypoints[i + 3],
                                 static_cast<float>(k) / static_cast<float>(pieces)));
    for (++i; i < n; ++i) out.push_back(waypoints[i]);
    return out;
}

// The square root spreads points evenly over the disc: a draw of 0.25 gives half the radius, and
// that inner disc holds a quarter of the area. Height stays that of the centre.
Vector3 GetRandomPointInArea(const PointArea& area, IClientRandom& random) {
    if (area.radius == 0) return area.center;
    const float distance = area.radius * std::sqrt(std::clamp(random.Value(), 0.0f, 1.0f));
    const float angle = 2 * std::numbers::pi_v<float> * random.Value();
    return {area.center.x + distance * std::cos(angle), area.center.y, area.center.z + distance * std::sin(angle)};
}

BuiltAnimalPath SetupPath(const PartPath& path) { return Built(path, path._points); }

BuiltAnimalPath SetupPath(const LinerPath& path, IClientRandom& random) {
    const Vector3 a =
        Lerp(GetRandomPointInArea(path._startPoint1, random), GetRandomPointInArea(path._startPoint2, random), random.Value());
    const Vector3 b =
        Lerp(GetRandomPointInArea(path._finishPoint1, random), GetRandomPointInArea(path._finishPoint2, random), random.Value());
    // Half the draws swap the ends, so the same path is walked both ways.
    return Built(path, random.Range(0, 2) == 0 ? std::vector<Vector3>{a, b} : std::vector<Vector3>{b, a});
}

// Takes one point from each non-empty group, in order, and may then reverse the whole route. If
// every group is empty, the path has no waypoints.
BuiltAnimalPath SetupPath(const PathSamplingPoints& path, IClientRandom& random) {
    std::vector<Vector3> waypoints;
    for (const SamplingPoint& sampling : path._pathSamplingPoints) {
        if (sampling.points.empty()) continue;
        const auto pick = static_cast<size_t>(random.Range(0, static_cast<int32_t>(sampling.points.size())));
        waypoints.push_back(GetRandomPointInArea(sampling.points[std::min(pick, sampling.points.size() - 1)], random));
    }
    if (random.Range(0, 2) == 1) std::reverse(waypoints.begin(), waypoints.end());
    return Built(path, std::move(waypoints));
}

// Stores the distance from the start to each point, so the values never decrease and can be
// searched by bisection.
PathWalk::PathWalk(std::vector<Vector3> points) : points_(std::move(points)) {
    float total = 0;
    for (size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) total += Vector3::Distance(points_[i - 1], points_[i]);
        cumulative_.push_back(total);
    }
}

// Needs at least two points, which both callers check. With cumulative lengths 0, 2, 5, distance 3
// gives piece 1; distance 5 would give index 2 and is capped to 1, the last piece.
size_t PathWalk::PieceAt(float distance) const {
    // The piece [i, i + 1] that holds the distance.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    size_t i = it == cumulative_.begin() ? 0 : static_cast<size_t>(it - cumulative_.begin()) - 1;
    return std::min(i, points_.size() - 2);
}

Vector3 PathWalk::PointAt(float fraction) const {
    if (points_.empty()) return {};
    if (points_.size() == 1 || Length() <= 0) return points_.front();
    const float distance = std::clamp(fraction, 0.0f, 1.0f) * Length();
    const size_t i = PieceAt(distance);
    const float piece = cumulative_[i + 1] - cumulative_[i];
    // Continuing with lengths 0, 2, 5, distance 3 lies (3 - 2) / 3, a third of the way, along
    // piece 1. A piece without length returns its start, avoiding a division by zero.
    return piece <= 0 ? points_[i] : Lerp(points_[i], points_[i + 1], (distance - cumulative_[i]) / piece);
}

Vector3 PathWalk::DirectionAt(float fraction) const {
    if (points_.size() < 2 || Length() <= 0) return {};
    const float distance = std::clamp(fraction, 0.0f, 1.0f) * Length();
    size_t i = PieceAt(distance);
    // A piece without length (repeated points) borrows the next one with a direction.
    while (i + 2 < points_.size() && cumulative_[i + 1] - cumulative_[i] <= 0) ++i;
    return (points_[i + 1] - points_[i]).Normalized();
}

}  // namespace Halvrek::Client::Battle
