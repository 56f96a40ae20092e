#pragma once
// Integer geometry on raw FixedPoint values (16 fraction bits) shared by the navigation and physics code.
// Products go through 128 bits so that map-sized coordinates never overflow; every rounding is spelled out
// because all participants must produce the same bits.
#include <cstdint>
#include <type_traits>

#include "platform/simkit/FixedMath.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/WideDivide.h"

namespace Halvrek::SimKit::NavMath {

using i128 = __int128;

// A point or direction on the ground plane (X and Z), raw units.
struct Ground {
    int64_t x = 0;
    int64_t z = 0;
    constexpr bool operator==(const Ground&) const = default;
};

constexpr Ground operator+(Ground a, Ground b) { return {a.x + b.x, a.z + b.z}; }
constexpr Ground operator-(Ground a, Ground b) { return {a.x - b.x, a.z - b.z}; }

// Positive when b lies to the left of a (counter-clockwise in the X-Z plane taken as x-y).
constexpr i128 Cross(Ground a, Ground b) { return i128{a.x} * b.z - i128{a.z} * b.x; }
constexpr i128 Dot(Ground a, Ground b) { return i128{a.x} * b.x + i128{a.z} * b.z; }
constexpr i128 LengthSq(Ground a) { return Dot(a, a); }
constexpr i128 DistanceSq(Ground a, Ground b) { return LengthSq(a - b); }

// Floor of the square root of a 64-bit value: Newton steps from a power of two above the root,
// which converge monotonically from above.
constexpr uint64_t ISqrt64(uint64_t v) {
    if (v < 2) return v;
    const int bits = 64 - __builtin_clzll(v);
    uint64_t x = uint64_t{1} << ((bits + 1) / 2);
    while (true) {
        const uint64_t y = (x + v / x) >> 1;
        if (y >= x) return x;
        x = y;
    }
}

// Floor of the square root of a non-negative 128-bit value (negative input gives 0). At run time the
// kit's table-started root (the same floor, a few divisions instead of a Newton walk from a power of two).
constexpr int64_t ISqrt(i128 v) {
    if (v <= 0) return 0;
    if (!std::is_constant_evaluated()) return static_cast<int64_t>(FixedMath::ISqrt(static_cast<unsigned __int128>(v)));
    const auto u = static_cast<unsigned __int128>(v);
    if ((u >> 64) == 0) return static_cast<int64_t>(ISqrt64(static_cast<uint64_t>(u)));
    // Start just above the root (from the root of the top bits), then Newton steps from above.
    int shift = 0;
    while ((u >> (2 * shift)) >> 64) ++shift;
    unsigned __int128 x = static_cast<unsigned __int128>(ISqrt64(static_cast<uint64_t>(u >> (2 * shift))) + 1) << shift;
    while (true) {
        const unsigned __int128 y = (x + Wide::Divide(u, x)) >> 1;
        if (y >= x) break;
        x = y;
    }
    return static_cast<int64_t>(x);
}

// Raw length of a raw vector: floor(sqrt(x^2 + z^2)), itself a raw value.
constexpr int64_t Length(Ground a) { return ISqrt(LengthSq(a)); }
constexpr int64_t Distance(Ground a, Ground b) { return Length(a - b); }

// n / den truncated toward zero, as the low 64 bits of the 128-bit quotient: by a 64-bit division when
// both fit in 64 bits (the same quotient, far cheaper than the wide one).
constexpr int64_t Quotient(i128 n, i128 den) {
    if (n == static_cast<int64_t>(n) && den == static_cast<int64_t>(den) && den != -1)
        return static_cast<int64_t>(n) / static_cast<int64_t>(den);
    return static_cast<int64_t>(Wide::Divide(n, den));
}

// a * num / den through 128 bits, truncated toward zero; den 0 gives 0.
constexpr int64_t MulDiv(int64_t a, i128 num, i128 den) {
    if (den == 0) return 0;
    return Quotient(i128{a} * num, den);
}

// Scales a vector of the known raw length len (Length(v)) to the given raw length (zero stays zero).
constexpr Ground WithLength(Ground v, int64_t length, int64_t len) {
    if (len == 0) return {0, 0};
    return {MulDiv(v.x, length, len), MulDiv(v.z, length, len)};
}
// Scales a vector to the given raw length (zero vector stays zero).
constexpr Ground WithLength(Ground v, int64_t length) { return WithLength(v, length, Length(v)); }

// Closest point to p on the segment a-b; the parameter is clamped to [0, 1] and the
// result truncated toward zero per component.
constexpr Ground ClosestOnSegment(Ground p, Ground a, Ground b) {
    Ground ab = b - a;
    i128 len2 = LengthSq(ab);
    if (len2 == 0) return a;
    i128 t = Dot(p - a, ab);
    if (t <= 0) return a;
    if (t >= len2) return b;
    return {a.x + Quotient(i128{ab.x} * t, len2), a.z + Quotient(i128{ab.z} * t, len2)};
}

// Division of values in [0, 2^63) by a fixed positive divisor, by a multiplication: with
// m = floor((2^64 - 1) / d), n m / 2^64 lies less than n / 2^64 (below one half) under n / d, so its
// floor is the quotient or one less, which the remainder tells.
struct Divider {
    int64_t divisor = 1;
    uint64_t magic = ~uint64_t{0};
    constexpr Divider() = default;
    constexpr explicit Divider(int64_t d) : divisor(d), magic(~uint64_t{0} / static_cast<uint64_t>(d)) {}
    constexpr int64_t operator()(int64_t n) const {
        const auto u = static_cast<uint64_t>(n), d = static_cast<uint64_t>(divisor);
        auto q = static_cast<uint64_t>((static_cast<unsigned __int128>(u) * magic) >> 64);
        if (u - q * d >= d) ++q;
        return static_cast<int64_t>(q);
    }
};

// Keeps a raw coordinate within +-limit, so that outside values (a peer's target, say) can never
// overflow the products above.
constexpr int64_t Bound(int64_t v, int64_t limit) { return v > limit ? limit : (v < -limit ? -limit : v); }
// Query points: +-2^24 units; every stored shape lies within +-2^20 units.
inline constexpr int64_t QueryLimitRaw = int64_t{1} << 40;
inline constexpr int64_t ShapeLimitRaw = int64_t{1} << 36;

// Raw FixedPoint multiply with the kit's rounding ((a*b) >> 16, flooring).
constexpr int64_t Mul(int64_t a, int64_t b) {
    return static_cast<int64_t>((i128{a} * b) >> FixedPoint::FractionBits);
}

}  // namespace Halvrek::SimKit::NavMath
