#pragma once
// Fixed-point values of a frame as the views show them: raw / 65536 as floats, whole numbers as the
// integer part.
#include <cstdint>

#include "platform/mathf/Vector.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"

namespace Halvrek::Client::Battle {

[[nodiscard]] inline float ToFloat(SimKit::FixedPoint v) { return static_cast<float>(static_cast<double>(v.RawValue) / 65536.0); }
[[nodiscard]] inline Mathf::Vector3 ToVector(const SimKit::FixedVector3& v) { return {ToFloat(v.X), ToFloat(v.Y), ToFloat(v.Z)}; }
[[nodiscard]] inline int32_t WholePart(SimKit::FixedPoint v) { return static_cast<int32_t>(v.RawValue >> 16); }

}  // namespace Halvrek::Client::Battle
