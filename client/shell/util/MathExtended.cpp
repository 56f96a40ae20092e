/*
 * Stateless helpers for angles, ground-plane geometry, rounding and clock text, apart from the
 * random draw, which advances the engine's generator. The signed-angle functions give the unsigned
 * angle a sign from a cross product, and the reflection functions first wrap their input into the
 * range they need.
 */
#include "client/shell/util/MathExtended.h"

#include <algorithm>
#include <cmath>

#include "client/shell/util/NumberText.h"
#include "platform/mathf/EngineRandom.h"

namespace Halvrek::Client::MathExtended {

float DistanceOnPlane(Vector3 a, Vector3 b) { return Vector3::Distance(a.OnGround(), b.OnGround()); }

Vector3 DirectionProjectY(Vector3 start, Vector3 target) {
    return (target.OnGround() - start.OnGround()).Normalized();
}

// Turning from +Z to +X gives 90, and from +X to +Z gives -90.
float AngleSignY(Vector3 from, Vector3 to) {
    const float angle = Vector3::Angle(from, to);
    return Vector3::Cross(from, to).y < 0 ? -angle : angle;
}

float AngleSignZ(Vector3 from, Vector3 to) {
    const float angle = Vector3::Angle(from, to);
    return Vector3::Cross(from, to).z < 0 ? -angle : angle;
}

float AngleSignPojectY(Vector3 fromPosition, Vector3 fromForward, Vector3 target) {
    return AngleSignY(fromForward, DirectionProjectY(fromPosition, target));
}

float ClampAngle(float angle, float min, float max) {
    // Moves 350 to -10 first, so that limits of -30 and 30 return -10 and not 30. One turn at most
    // is taken off.
    if (angle > 180) angle -= 360;
    return std::clamp(angle, min, max);
}

float ConvertAngle180(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
float ConvertAngle360(float degrees) { return degrees < 0 ? degrees + 360 : degrees; }

float ReflectAngle(float degrees) {
    const float a = ConvertAngle360(degrees);
    // Mirrors as 180 - a, adding a turn when that would be negative: 30 becomes 150 and 200
    // becomes 340.
    return a <= 180 ? 180 - a : 540 - a;
}

Vector3 ReflectAngleZAxis(Vector3 euler) { return {euler.x, ReflectAngle(euler.y), -ConvertAngle180(euler.z)}; }

float Round(float value, int32_t accuracy) {
    const int32_t n = std::max(accuracy, 0);
    int32_t scaleInt = 1;
    // Starts at 1, so accuracy 3 multiplies twice and gives a scale of 100, which is two decimals.
    for (int32_t i = 1; i < n; ++i) scaleInt *= 10;
    const float scale = static_cast<float>(scaleInt);
    const float v = value * scale;
    // Halves are tested in double because in float 0.49999997 + 0.5 would already round up to 1.
    const double wide = v;
    const double i = std::trunc(wide);
    const double f = wide - i;
    const bool even = std::fmod(i, 2.0) == 0.0;
    double r;
    if (wide >= 0)
        r = f == 0.5 ? (even ? i : i + 1) : std::floor(wide + 0.5);
    else
        r = f == -0.5 ? (even ? i : i - 1) : std::ceil(wide - 0.5);
    return static_cast<float>(r / scale);
}

int32_t GetRandomIntValue(int32_t current) {
    for (;;) {
        const int32_t draw = Mathf::EngineRandom::Range(-1000, 1000);
        if (draw != current) return draw;
    }
}

// Minutes are not split into hours: 3725 gives "62:05".
std::string SecondsToClockTime(int32_t seconds) {
    const int32_t minutes = seconds / 60;
    const int32_t rest = seconds % 60;
    return NumberText(minutes) + ":" + (rest <= 9 ? "0" : "") + NumberText(rest);
}

bool LineSegmentsIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection) {
    intersection = {0, 0};
    const Vector2 d = p2 - p1;
    const Vector2 e = p4 - p3;
    const Vector2 w = p3 - p1;
    const float den = d.x * e.y - d.y * e.x;
    // Parallel segments stop here, before the division, and so do collinear ones that overlap.
    if (den == 0) return false;
    // u is the position along p3-p4 and t the one along p1-p2, both 0 to 1 inside the segment. For
    // (0,0)-(2,2) and (0,2)-(2,0), den is -8, both are 0.5 and the point is (1,1).
    const float u = (d.y * w.x - d.x * w.y) / den;
    if (u > 1 || u < 0) return false;
    const float t = (w.x * e.y - w.y * e.x) / den;
    if (t < 0 || t > 1) return false;
    intersection = p1 + d * t;
    return true;
}

} // namespace Halvrek::Client::MathExtended
