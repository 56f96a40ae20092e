/*
 * Breaks circles, rings and point chains into single segments and passes them to one process-wide
 * drawer. The shape methods get points on a horizontal circle, the chain methods join neighbouring
 * points, and Line sends each segment on or drops it while no drawer is set. That drawer pointer
 * is the shared state; it is never deleted here, so it has to stay valid until SetDrawer replaces
 * it.
 */
#include "client/shell/util/DebugDrawExtension.h"

#include <cmath>
#include <numbers>

namespace Halvrek::Client {

namespace {
// Returns the static pointer by reference so that SetDrawer can assign through it.
IDebugLineDrawer*& Drawer() {
    static IDebugLineDrawer* drawer = nullptr;
    return drawer;
}
} // namespace

// Handing back the previous drawer lets a caller install its own for a while and restore the old
// one afterwards.
IDebugLineDrawer* DebugDrawExtension::SetDrawer(IDebugLineDrawer* drawer) {
    IDebugLineDrawer* previous = Drawer();
    Drawer() = drawer;
    return previous;
}

void DebugDrawExtension::Line(Mathf::Vector3 a, Mathf::Vector3 b, Mathf::Color color) {
    if (Drawer()) Drawer()->DrawLine(a, b, color);
}

std::vector<Mathf::Vector3> DebugDrawExtension::GetCirclePoints(Mathf::Vector3 centre, float radius, int count) {
    std::vector<Mathf::Vector3> points;
    // Also keeps the division by count below away from zero.
    if (count <= 0) return points;
    points.reserve(static_cast<size_t>(count));
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(count);
    float angle = 0;
    for (int i = 0; i < count; ++i) {
        points.push_back({centre.x + radius * std::cos(angle), centre.y, centre.z + radius * std::sin(angle)});
        angle += step;
    }
    return points;
}

std::vector<Mathf::Vector3> DebugDrawExtension::GetCirclePoints(Mathf::Vector3 centre, float radius) {
    // Radius 2 gives 10 points; radius 0.5 gives 2.5, which rounds to 2, and radius 0.1 gives
    // none.
    return GetCirclePoints(centre, radius, static_cast<int>(std::nearbyint(radius * static_cast<float>(RingNumberPointsPerMeter))));
}

void DebugDrawExtension::PolygonalChain(const std::vector<Mathf::Vector3>& points, Mathf::Color color, bool closed) {
    for (size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], color);
    // The circle points do not repeat the first one, so this last edge closes the outline.
    if (closed && points.size() > 1) Line(points.back(), points.front(), color);
}

void DebugDrawExtension::DashPolygonalChain(const std::vector<Mathf::Vector3>& points, Mathf::Color color) {
    // Advancing by two skips every other edge: 10 points make 5 dashes, and with an odd count the
    // last point stays unused.
    for (size_t i = 0; i + 1 < points.size(); i += 2) Line(points[i], points[i + 1], color);
}

void DebugDrawExtension::Circle(Mathf::Vector3 centre, float radius, Mathf::Color color) {
    if (radius <= 0) return;
    PolygonalChain(GetCirclePoints(centre, radius), color, true);
}

void DebugDrawExtension::DashCircle(Mathf::Vector3 centre, float radius, Mathf::Color color) {
    if (radius <= 0) return;
    DashPolygonalChain(GetCirclePoints(centre, radius), color);
}

void DebugDrawExtension::FilledCircle(Mathf::Vector3 centre, float radius, Mathf::Color color) {
    if (radius <= 0) return;
    const auto points = GetCirclePoints(centre, radius);
    PolygonalChain(points, color, true);
    for (const auto& p : points) Line(p, centre, color);
}

void DebugDrawExtension::Ring(Mathf::Vector3 centre, float minRadius, float maxRadius, Mathf::Color color) {
    if (maxRadius <= 0) return;
    if (minRadius <= 0) {
        FilledCircle(centre, maxRadius, color);
        return;
    }
    const auto outer = GetCirclePoints(centre, maxRadius);
    // The inner circle takes the outer one's count, not one from its own radius, so that equal
    // indices share an angle and the loop below can pair them.
    const auto inner = GetCirclePoints(centre, minRadius, static_cast<int>(outer.size()));
    PolygonalChain(outer, color, true);
    PolygonalChain(inner, color, true);
    for (size_t i = 0; i < outer.size(); ++i) Line(outer[i], inner[i], color);
}

} // namespace Halvrek::Client
