#include "platform/simkit/FixedPoint.h"

namespace Halvrek::SimKit {

FixedPoint FixedPoint::FromFloat(float value) {
    if (value != value) return Zero;  // NaN
    const float scaled = value * 65536.0f;
    // 2^63 is exact in float; anything at or beyond it would overflow the cast.
    if (scaled >= 9223372036854775808.0f) return MaxValue;
    if (scaled <= -9223372036854775808.0f) return MinValue;
    return FromRaw(static_cast<int64_t>(scaled));
}

namespace {
FixedPoint MultiplySaturated(FixedPoint a, FixedPoint b) {
    const __int128 p = (static_cast<__int128>(a.RawValue) * b.RawValue) >> FixedPoint::FractionBits;
    if (p > INT64_MAX) return FixedPoint::MaxValue;
    if (p < INT64_MIN) return FixedPoint::MinValue;
    return FixedPoint::FromRaw(static_cast<int64_t>(p));
}
}  // namespace

FixedPoint FixedPoint::PowInt(FixedPoint value, int32_t power) {
    if (value.RawValue == 0) return Zero;
    if (power == 0) return One;
    int64_t steps = power;
    if (power < 0) {
        value = FromRaw(static_cast<int64_t>((static_cast<__int128>(1) << 32) / value.RawValue));
        steps = -steps;
        if (value.RawValue == 0) return Zero;
    }
    FixedPoint result = value;
    FixedPoint previous = value;
    for (int64_t i = 1; i < steps; ++i) {
        const FixedPoint next = MultiplySaturated(result, value);
        if (next == result) break;  // a fixed point: the remaining steps change nothing
        if (i >= 2 && next == previous) {
            // The sequence alternates between two values from here on.
            return (steps - 1 - i) % 2 == 0 ? next : result;
        }
        previous = result;
        result = next;
    }
    return result;
}

}  // namespace Halvrek::SimKit
