#pragma once
// Clamping with the lower bound tested first: with min above max, a value below min gives min and any
// other value gives max.
#include <cstdint>

namespace Halvrek::SharedLogic::Source::Extensions::MathExtensions {

template <class T>
[[nodiscard]] constexpr T Clamp(T value, T min, T max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

} // namespace Halvrek::SharedLogic::Source::Extensions::MathExtensions
