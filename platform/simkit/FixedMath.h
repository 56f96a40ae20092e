#pragma once
// Deterministic helpers on FixedPoint. Integer-only: every participant gets the same bits.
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

    [[nodiscard]] static constexpr FixedPoint Min(FixedPoint a, FixedPoint b) { return b < a ? b : a; }
    [[nodiscard]] static constexpr FixedPoint Max(FixedPoint a, FixedPoint b) { return a < b ? b : a; }
    [[nodiscard]] static constexpr FixedPoint Clamp(FixedPoint x, FixedPoint lo, FixedPoint hi) {
        return x < lo ? lo : (hi < x ? hi : x);
    }
    [[nodiscard]] static constexpr FixedPoint Clamp01(FixedPoint x) { return Clamp(x, FixedPoint::Zero, FixedPoint::One); }
    [[nodiscard]] static constexpr int32_t Clamp(int32_t x, int32_t lo, int32_t hi) { return x < lo ? lo : (hi < x ? hi : x); }
    [[nodiscard]] static constexpr FixedPoint Abs(FixedPoint x) { return x.RawValue < 0 ? -x : x; }
    // -1, 0 or +1 as FixedPoint.
    [[nodiscard]] static constexpr FixedPoint Sign(FixedPoint x) {
        return FixedPoint::FromInt(x.RawValue > 0 ? 1 : (x.RawValue < 0 ? -1 : 0));
    }
    // a + (b - a) * t with t clamped to [0, 1]; the unclamped form extrapolates.
    [[nodiscard]] static constexpr FixedPoint LerpUnclamped(FixedPoint a, FixedPoint b, FixedPoint t) { return a + (b - a) * t; }
    [[nodiscard]] static constexpr FixedPoint Lerp(FixedPoint a, FixedPoint b, FixedPoint t) { return LerpUnclamped(a, b, Clamp01(t)); }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    [[nodiscard]] static constexpr FixedPoint InverseLerp(FixedPoint a, FixedPoint b, FixedPoint value) {
        if (a == b) return FixedPoint::Zero;
        return Clamp01((value - a) / (b - a));
    }
};

}  // namespace Halvrek::SimKit
