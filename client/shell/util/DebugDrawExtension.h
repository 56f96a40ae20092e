#pragma once
// Debug lines of circles and rings for the battle debug tools, drawn through the engine's debug
// line drawer (none set: nothing is drawn).
#include <vector>

#include "platform/mathf/Vector.h"

namespace Halvrek::Client {

class IDebugLineDrawer {
public:
    virtual ~IDebugLineDrawer() = default;
    virtual void DrawLine(Mathf::Vector3 from, Mathf::Vector3 to, Mathf::Color color) = 0;
};

class DebugDrawExtension {
public:
    static constexpr int RingNumberPointsPerMeter = 5;

    static IDebugLineDrawer* SetDrawer(IDebugLineDrawer* drawer);

    // count points on the horizontal circle, from +X, 2π / count apart.
    [[nodiscard]] static std::vector<Mathf::Vector3> GetCirclePoints(Mathf::Vector3 centre, float radius, int count);
    // count = radius × RingNumberPointsPerMeter rounded to the nearest integer, halves to even.
    [[nodiscard]] static std::vector<Mathf::Vector3> GetCirclePoints(Mathf::Vector3 centre, float radius);

    static void PolygonalChain(const std::vector<Mathf::Vector3>& points, Mathf::Color color, bool closed);
    static void DashPolygonalChain(const std::vector<Mathf::Vector3>& points, Mathf::Color color);
    static void Circle(Mathf::Vector3 centre, float radius, Mathf::Color color);
    static void DashCircle(Mathf::Vector3 centre, float radius, Mathf::Color color);
    static void FilledCircle(Mathf::Vector3 centre, float radius, Mathf::Color color);
    static void Ring(Mathf::Vector3 centre, float minRadius, float maxRadius, Mathf::Color color);

private:
    static void Line(Mathf::Vector3 a, Mathf::Vector3 b, Mathf::Color color);
};

} // namespace Halvrek::Client
