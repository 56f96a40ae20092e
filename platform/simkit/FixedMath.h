#pragma once
// Deterministic helpers on FixedPoint. Integer-only: every participant gets the same bits.
//
// Angles. Radians and degrees are FixedPoint values. Inside, an angle is a binary angle: a full turn is
// 2^32 units. Sine and cosine run a 31-step integer CORDIC in 30 fraction bits and round to the raw step;
// the arc functions run the same CORDIC in vectoring mode on the exact (128-bit) inputs. Results are
// within one raw step of the true value (sine/cosine: |error| <= 1 raw, i.e. 1.5e-5; arc functions in
// degrees: <= 1 raw degree step, 1.5e-5 degrees), and exact where the answer is a multiple of 45 degrees
// from inputs with |y| == |x|, y == 0 or x == 0.
#include <cstdint>

#include "platform/simkit/FixedPoint.h"

namespace Halvrek::SimKit {

struct FixedMath {
    // Exact integer square roots, rounded down. Used by the vector lengths too.
    [[nodiscard]] static uint64_t ISqrt(uint64_t n);
    [[nodiscard]] static uint64_t ISqrt(unsigned __int128 n);

    // Square root rounded down to the raw step: floor(sqrt(raw * 65536)). Negative input gives 0.
    [[nodiscard]] static FixedPoint Sqrt(FixedPoint x);

    // Vector helpers working on the exact sum of squared raw components (no rounding before the root).
    [[nodiscard]] static unsigned __int128 SumOfSquares(const int64_t* raw, int count);
    // floor(sqrt(sum)) as a raw length; saturates at the largest FixedPoint.
    [[nodiscard]] static FixedPoint LengthOfSquares(unsigned __int128 sumOfSquares);
    // sum >> 16 (the squared length), saturated.
    [[nodiscard]] static FixedPoint SquaredLengthOfSquares(unsigned __int128 sumOfSquares);
    // Divides every component by the vector's length, truncated toward zero; the length is taken with
    // 16 extra fraction bits where it fits, so a unit vector comes out within one raw step.
    // A zero vector stays zero. Returns false for the zero vector.
    static bool NormalizeRaw(int64_t* raw, int count);

    // Constants, truncated to the raw step as a single-precision decimal would give them.
    static constexpr FixedPoint Pi = FixedPoint::FromRaw(205887);
    static constexpr FixedPoint PiTimes2 = FixedPoint::FromRaw(411774);
    static constexpr FixedPoint PiOver2 = FixedPoint::FromRaw(102943);
    static constexpr FixedPoint Deg2Rad = FixedPoint::FromRaw(1143);
    static constexpr FixedPoint Rad2Deg = FixedPoint::FromRaw(3754936);
    static constexpr FixedPoint Degrees360 = FixedPoint::FromRaw(23592960);
    static constexpr FixedPoint Degrees180 = FixedPoint::FromRaw(11796480);

    // Trigonometry on radians.
    [[nodiscard]] static FixedPoint Sin(FixedPoint radians);
    [[nodiscard]] static FixedPoint Cos(FixedPoint radians);
    static void SinCos(FixedPoint radians, FixedPoint& sin, FixedPoint& cos);
    // sin / cos; 0 where the cosine rounds to 0.
    [[nodiscard]] static FixedPoint Tan(FixedPoint radians);
    // Results in radians: Asin and Atan in [-pi/2, pi/2], Acos in [0, pi], Atan2 in (-pi, pi].
    // Asin and Acos clamp their input to [-1, 1]; Atan2(0, 0) is 0.
    [[nodiscard]] static FixedPoint Asin(FixedPoint x);
    [[nodiscard]] static FixedPoint Acos(FixedPoint x);
    [[nodiscard]] static FixedPoint Atan(FixedPoint x);
    [[nodiscard]] static FixedPoint Atan2(FixedPoint y, FixedPoint x);

    // The same in degrees.
    [[nodiscard]] static FixedPoint SinDegrees(FixedPoint degrees);
    [[nodiscard]] static FixedPoint CosDegrees(FixedPoint degrees);
    static void SinCosDegrees(FixedPoint degrees, FixedPoint& sin, FixedPoint& cos);
    [[nodiscard]] static FixedPoint AsinDegrees(FixedPoint x);
    [[nodiscard]] static FixedPoint AcosDegrees(FixedPoint x);
    [[nodiscard]] static FixedPoint Atan2Degrees(FixedPoint y, FixedPoint x);

    // Exact unit conversions (rounded to the nearest raw step, not through the truncated constants).
    [[nodiscard]] static FixedPoint ToRadians(FixedPoint degrees);
    [[nodiscard]] static FixedPoint ToDegrees(FixedPoint radians);
    // An angle in degrees brought into [0, 360).
    [[nodiscard]] static FixedPoint Repeat360(FixedPoint degrees);

    // Wide building blocks for the vector and rotation types. A binary angle has 2^32 units per turn.
    [[nodiscard]] static int64_t Atan2Binary(__int128 y, __int128 x);  // in (-2^31, 2^31]
    [[nodiscard]] static FixedPoint BinaryToDegrees(int64_t binaryAngle);
    [[nodiscard]] static FixedPoint BinaryToRadians(int64_t binaryAngle);
    [[nodiscard]] static uint32_t DegreesToBinary(FixedPoint degrees);
    [[nodiscard]] static uint32_t RadiansToBinary(FixedPoint radians);
    // Sine and cosine of a binary angle with 30 fraction bits.
    static void SinCosBinary(uint32_t binaryAngle, int64_t& sinQ30, int64_t& cosQ30);
    // Shifts all components right together until each is below 2^61, so that sums of three 128-bit
    // products of them cannot overflow; the direction is kept.
    static void ShrinkForProducts(int64_t* raw, int count);
    // The angle in degrees (0 to 180) whose tangent is |sinPart| / cosPart, from exact wide components
    // (for two vectors: the cross product's components and the dot product, in any one scale).
    [[nodiscard]] static FixedPoint AngleDegreesWide(const __int128* sinPart, int count, __int128 cosPart);

    // Rounding and powers as FixedPoint defines them (RoundToInt is floor(x + 0.5)).
    [[nodiscard]] static constexpr int32_t RoundToInt(FixedPoint x) { return x.RoundToInt(); }
    [[nodiscard]] static constexpr int32_t FloorToInt(FixedPoint x) { return x.FloorToInt(); }
    [[nodiscard]] static constexpr int32_t CeilToInt(FixedPoint x) { return x.CeilToInt(); }
    [[nodiscard]] static FixedPoint PowInt(FixedPoint x, int32_t power) {
        return FixedPoint::PowInt(x, power);
    }

    [[nodiscard]] static constexpr FixedPoint Min(FixedPoint a, FixedPoint b) { return b < a ? b : a; }
    [[nodiscard]] static constexpr FixedPoint Max(FixedPoint a, FixedPoint b) { return a < b ? b : a; }
    [[nodiscard]] static constexpr FixedPoint Clamp(FixedPoint x, FixedPoint lo, FixedPoint hi) {
        return x < lo ? lo : (hi < x ? hi : x);
    }
    [[nodiscard]] static constexpr FixedPoint Clamp01(FixedPoint x) {
        return Clamp(x, FixedPoint::Zero, FixedPoint::One);
    }
    [[nodiscard]] static constexpr int32_t Clamp(int32_t x, int32_t lo, int32_t hi) {
        return x < lo ? lo : (hi < x ? hi : x);
    }
    [[nodiscard]] static constexpr FixedPoint Abs(FixedPoint x) { return x.RawValue < 0 ? -x : x; }
    // -1, 0 or +1 as FixedPoint.
    [[nodiscard]] static constexpr FixedPoint Sign(FixedPoint x) {
        return FixedPoint::FromInt(x.RawValue > 0 ? 1 : (x.RawValue < 0 ? -1 : 0));
    }
    // a + (b - a) * t with t clamped to [0, 1]; the unclamped form extrapolates.
    [[nodiscard]] static constexpr FixedPoint LerpUnclamped(FixedPoint a, FixedPoint b, FixedPoint t) {
        return a + (b - a) * t;
    }
    [[nodiscard]] static constexpr FixedPoint Lerp(FixedPoint a, FixedPoint b, FixedPoint t) {
        return LerpUnclamped(a, b, Clamp01(t));
    }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    [[nodiscard]] static constexpr FixedPoint InverseLerp(FixedPoint a, FixedPoint b, FixedPoint value) {
        if (a == b) return FixedPoint::Zero;
        return Clamp01((value - a) / (b - a));
    }
};

}  // namespace Halvrek::SimKit
