#pragma once
// Single-precision math of the presentation layer: ground-plane distances and directions, signed
// angles, angle wrapping, rounding, clock texts and segment intersection.
#include <cstdint>
#include <string>

#include "platform/mathf/Vector.h"

namespace Halvrek::Client::MathExtended {

using Mathf::Vector2;
using Mathf::Vector3;

[[nodiscard]] float DistanceOnPlane(Vector3 a, Vector3 b);
// Normalised ground-plane direction; the zero vector when the projections coincide.
[[nodiscard]] Vector3 DirectionProjectY(Vector3 start, Vector3 target);
// Unsigned angle times the sign of the cross product's Y (or Z); a zero component counts as positive.
[[nodiscard]] float AngleSignY(Vector3 from, Vector3 to);
[[nodiscard]] float AngleSignZ(Vector3 from, Vector3 to);
// AngleSignY of a transform's forward vector and the ground-plane direction from its position to the target.
[[nodiscard]] float AngleSignPojectY(Vector3 fromPosition, Vector3 fromForward, Vector3 target);
[[nodiscard]] float ClampAngle(float angle, float min, float max);
[[nodiscard]] float ConvertAngle180(float degrees);
[[nodiscard]] float ConvertAngle360(float degrees);
[[nodiscard]] float ReflectAngle(float degrees);
[[nodiscard]] Vector3 ReflectAngleZAxis(Vector3 euler);
// Rounds to accuracy - 1 decimals (0 and 1: whole numbers), exact halves to the even neighbour.
[[nodiscard]] float Round(float value, int32_t accuracy);
// A draw from -1000 to 999 of the engine's random generator that differs from current.
[[nodiscard]] int32_t GetRandomIntValue(int32_t current);
// 125 -> "2:05".
[[nodiscard]] std::string SecondsToClockTime(int32_t seconds);
// Intersection of the segments p1-p2 and p3-p4, end points included; false (and (0, 0)) when none.
bool LineSegmentsIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection);

} // namespace Halvrek::Client::MathExtended
