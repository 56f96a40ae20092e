#include "platform/simkit/FixedMath.h"

#include <algorithm>
#include <array>
#include <climits>

#include "platform/simkit/WideDivide.h"

namespace Halvrek::SimKit {

namespace {
// The truncating quotient as a 64-bit value: by a 64-bit division when both operands fit in 64 bits
// (the same quotient, much cheaper than the wide division), else by the wide one.
inline int64_t Quotient(__int128 n, __int128 d) {
    // A zero part (the X and Z of a turn about the vertical, the Y of a ground direction) needs no divide.
    if (n == 0) return 0;
    if (n == static_cast<int64_t>(n) && d == static_cast<int64_t>(d) && d != -1) return static_cast<int64_t>(n) / static_cast<int64_t>(d);
    return static_cast<int64_t>(Wide::Divide(n, d));
}

int BitLength(unsigned __int128 n) {
    const auto hi = static_cast<uint64_t>(n >> 64);
    if (hi != 0) return 128 - __builtin_clzll(hi);
    const auto lo = static_cast<uint64_t>(n);
    return lo == 0 ? 0 : 64 - __builtin_clzll(lo);
}
}  // namespace

namespace {
// floor(sqrt(t * 2^56)) for t = 64 ... 256 (the root of 2^64 taken as 2^32): roots of the top eight bits
// of a number shifted to [2^62, 2^64), to 32 bits.
constexpr uint64_t RootOfTop(uint64_t t) {
    const unsigned __int128 v = static_cast<unsigned __int128>(t) << 56;
    uint64_t lo = 0, hi = uint64_t{1} << 33;  // lo * lo <= v < hi * hi
    while (hi - lo > 1) {
        const uint64_t mid = lo + (hi - lo) / 2;
        if (static_cast<unsigned __int128>(mid) * mid <= v) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return lo;
}
constexpr auto RootTable = [] {
    std::array<uint64_t, 193> table{};
    for (uint64_t t = 64; t <= 256; ++t) table[t - 64] = RootOfTop(t);
    return table;
}();
}  // namespace

uint64_t FixedMath::ISqrt(uint64_t n) {
    if (n < 2) return n;
    // Shifted by an even count to [2^62, 2^64), the root lies between two neighbouring table entries;
    // a straight line between them is within 2^-17 of it (sqrt bends little across 1/64 of its
    // argument), so one Newton step lands at most a unit or two above floor(sqrt(n)) (integer
    // Newton never drops below it from any start), which the multiplications trim.
    const int shift = __builtin_clzll(n) & ~1;
    const uint64_t m = n << shift;
    const uint64_t t = (m >> 56) - 64;
    const uint64_t below = RootTable[t];
    const uint64_t between = (m >> 40) & 0xFFFF;  // the next 16 bits
    uint64_t x = (below + (((RootTable[t + 1] - below) * between) >> 16)) >> (shift / 2);
    x = (x + n / x) >> 1;
    while (static_cast<unsigned __int128>(x) * x > n) --x;
    return x;
}

uint64_t FixedMath::ISqrt(unsigned __int128 n) {
    if ((n >> 64) == 0) return ISqrt(static_cast<uint64_t>(n));
    // Start just above the root, from the 64-bit root of the top bits: (s + 1) * 2^(k/2) >= sqrt(n)
    // when s = floor(sqrt(n >> k)); one Newton step leaves it at most a few units high.
    const int bits = BitLength(n);
    const int k = (bits - 62 + 1) & ~1;  // even, leaves at most 62 bits
    const uint64_t top = ISqrt(static_cast<uint64_t>(n >> k));
    if (k <= 16) {
        // Just above 64 bits (squared lengths of unit vectors and rotations, the common case): the root
        // is base = top * 2^(k/2) plus some d below 2^(k/2), and 2 base d + d^2 <= n - base^2 (below 2^48)
        // puts d at most one under (n - base^2) / (2 base): one 64-bit division and one trim.
        const uint64_t base = top << (k / 2);
        const auto rest = static_cast<uint64_t>(n - static_cast<unsigned __int128>(base) * base);
        uint64_t root = base + rest / (2 * base);
        while (static_cast<unsigned __int128>(root) * root > n) --root;
        return root;
    }
    unsigned __int128 x = static_cast<unsigned __int128>(top + 1) << (k / 2);
    x = (x + Wide::Divide(n, x)) >> 1;
    while ((x >> 64) != 0 || x * x > n) --x;
    return static_cast<uint64_t>(x);
}

FixedPoint FixedMath::Sqrt(FixedPoint x) {
    if (x.RawValue <= 0) return FixedPoint::Zero;
    const auto scaled = static_cast<unsigned __int128>(x.RawValue) << FixedPoint::FractionBits;
    return FixedPoint::FromRaw(static_cast<int64_t>(ISqrt(scaled)));
}

unsigned __int128 FixedMath::SumOfSquares(const int64_t* raw, int count) {
    unsigned __int128 sum = 0;
    for (int i = 0; i < count; ++i) {
        const __int128 v = raw[i];
        sum += static_cast<unsigned __int128>(v * v);
    }
    return sum;
}

FixedPoint FixedMath::LengthOfSquares(unsigned __int128 sumOfSquares) {
    const uint64_t r = ISqrt(sumOfSquares);
    return FixedPoint::FromRaw(r > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(r));
}

FixedPoint FixedMath::SquaredLengthOfSquares(unsigned __int128 sumOfSquares) {
    const unsigned __int128 r = sumOfSquares >> FixedPoint::FractionBits;
    return FixedPoint::FromRaw(r > static_cast<unsigned __int128>(INT64_MAX) ? INT64_MAX
                                                                             : static_cast<int64_t>(r));
}

bool FixedMath::NormalizeRaw(int64_t* raw, int count) {
    const unsigned __int128 sum = SumOfSquares(raw, count);
    if (sum == 0) return false;
    // Length in 32 fraction bits: sqrt(sum << 32). Fits while sum < 2^96.
    if ((sum >> 95) == 0) {
        const auto length = static_cast<__int128>(ISqrt(sum << 32));
        for (int i = 0; i < count; ++i)
            raw[i] = Quotient(static_cast<__int128>(raw[i]) << 32, length);
    } else {
        const auto length = static_cast<__int128>(ISqrt(sum));
        for (int i = 0; i < count; ++i)
            raw[i] = Quotient(static_cast<__int128>(raw[i]) << 16, length);
    }
    return true;
}

}  // namespace Halvrek::SimKit

namespace Halvrek::SimKit {

namespace {

// atan(2^-i) in binary-angle units (2^32 per turn), rounded.
constexpr int64_t AtanTable[31] = {536870912, 316933406, 167458907, 85004756, 42667331, 21354465, 10679838,
                                   5340245,   2670163,   1335087,   667544,   333772,   166886,   83443,
                                   41722,     20861,     10430,     5215,     2608,     1304,     652,
                                   326,       163,       81,        41,       20,       10,       5,
                                   3,         1,         1};
// The CORDIC gain's inverse after 31 steps, 30 fraction bits.
constexpr int64_t CordicScaleQ30 = 652032874;
constexpr int64_t OneQ30 = int64_t{1} << 30;
constexpr int64_t QuarterTurn = int64_t{1} << 30;
constexpr int64_t HalfTurn = int64_t{1} << 31;
// 2*pi with 40 fraction bits (rounded).
constexpr __int128 TwoPiQ40 = 6908435304715;
// 360 degrees in raw units.
constexpr int64_t Raw360 = 360 * FixedPoint::OneRaw;

int64_t RoundQ30ToRaw(int64_t v) {
    return (v + (int64_t{1} << 13)) >> 14;
}

// Rounded division of a wide value by a positive divisor (halves away from zero).
__int128 DivRound(__int128 n, __int128 d) {
    return n >= 0 ? Wide::Divide(n + d / 2, d) : -Wide::Divide(-n + d / 2, d);
}

__int128 Abs128(__int128 v) {
    return v < 0 ? -v : v;
}

}  // namespace

void FixedMath::SinCosBinary(uint32_t binaryAngle, int64_t& sinQ30, int64_t& cosQ30) {
    const uint32_t quadrant = binaryAngle >> 30;
    int64_t z = binaryAngle & (QuarterTurn - 1);
    int64_t x = CordicScaleQ30;
    int64_t y = 0;
    if (z != 0) {
        // Without branches: the direction of each step is as good as random, so a branch mispredicts
        // every other step. down is 0 (turn up) or -1 (turn down), up its complement; v - d + 2 (d & m)
        // is v + d when m is -1, else v - d: a shorter chain than negating d first (one shift, one and,
        // one scaled add). The directions follow from z alone. Unrolled, the shifts and angles are constants.
#pragma GCC unroll 31
        for (int i = 0; i < 31; ++i) {
            const int64_t down = z >> 63;
            const int64_t up = ~down;
            const int64_t dx = y >> i;
            const int64_t dy = x >> i;
            x = x - dx + 2 * (dx & down);
            y = y - dy + 2 * (dy & up);
            z = z - AtanTable[i] + 2 * (AtanTable[i] & down);
        }
    } else {
        x = OneQ30;
    }
    // Keep the first-quadrant results inside [0, 1].
    x = x < 0 ? 0 : (x > OneQ30 ? OneQ30 : x);
    y = y < 0 ? 0 : (y > OneQ30 ? OneQ30 : y);
    switch (quadrant) {
        case 0:
            sinQ30 = y;
            cosQ30 = x;
            break;
        case 1:
            sinQ30 = x;
            cosQ30 = -y;
            break;
        case 2:
            sinQ30 = -y;
            cosQ30 = -x;
            break;
        default:
            sinQ30 = -x;
            cosQ30 = y;
            break;
    }
}

int64_t FixedMath::Atan2Binary(__int128 y, __int128 x) {
    if (x == 0 && y == 0) return 0;
    __int128 ax = Abs128(x);
    __int128 ay = Abs128(y);
    int64_t angle;  // first-quadrant angle of (ax, ay)
    if (ay == 0) {
        angle = 0;
    } else if (ax == 0) {
        angle = QuarterTurn;
    } else if (ax == ay) {
        angle = QuarterTurn / 2;
    } else {
        // Scale both so the larger lies in [2^29, 2^30): the CORDIC then works in 30 bits without overflow.
        const __int128 m = ax > ay ? ax : ay;
        const int bits = BitLength(static_cast<unsigned __int128>(m));
        if (bits > 30) {
            ax >>= bits - 30;
            ay >>= bits - 30;
        } else {
            ax <<= 30 - bits;
            ay <<= 30 - bits;
        }
        auto cx = static_cast<int64_t>(ax);
        auto cy = static_cast<int64_t>(ay);
        int64_t z = 0;
        for (int i = 0; i < 31; ++i) {  // without branches, as in SinCosBinary; down: cy <= 0
            const int64_t down = (cy - 1) >> 63;
            const int64_t up = ~down;
            const int64_t dx = cy >> i;
            const int64_t dy = cx >> i;
            cx = cx - dx + 2 * (dx & up);
            cy = cy - dy + 2 * (dy & down);
            z = z - AtanTable[i] + 2 * (AtanTable[i] & up);
        }
        angle = z < 0 ? 0 : (z > QuarterTurn ? QuarterTurn : z);
    }
    if (x < 0) angle = HalfTurn - angle;
    if (y < 0) angle = -angle;
    return angle;
}

FixedPoint FixedMath::BinaryToDegrees(int64_t binaryAngle) {
    // degrees raw = angle * 360 * 2^16 / 2^32 = angle * 360 / 2^16
    return FixedPoint::FromRaw(
        static_cast<int64_t>(DivRound(static_cast<__int128>(binaryAngle) * 360, __int128{1} << 16)));
}

FixedPoint FixedMath::BinaryToRadians(int64_t binaryAngle) {
    // radians raw = angle * 2pi * 2^16 / 2^32 = angle * 2pi_Q40 / 2^56
    return FixedPoint::FromRaw(
        static_cast<int64_t>(DivRound(static_cast<__int128>(binaryAngle) * TwoPiQ40, __int128{1} << 56)));
}

uint32_t FixedMath::DegreesToBinary(FixedPoint degrees) {
    int64_t d = degrees.RawValue % Raw360;
    if (d < 0) d += Raw360;
    return static_cast<uint32_t>(static_cast<uint64_t>(DivRound(static_cast<__int128>(d) << 16, 360)));
}

uint32_t FixedMath::RadiansToBinary(FixedPoint radians) {
    // angle = r * 2^32 / (2pi * 2^16) = r * 2^56 / 2pi_Q40, taken modulo a turn.
    const __int128 turns = DivRound(static_cast<__int128>(radians.RawValue) << 56, TwoPiQ40);
    return static_cast<uint32_t>(static_cast<unsigned __int128>(turns));
}

void FixedMath::SinCos(FixedPoint radians, FixedPoint& sin, FixedPoint& cos) {
    int64_t s, c;
    SinCosBinary(RadiansToBinary(radians), s, c);
    sin = FixedPoint::FromRaw(RoundQ30ToRaw(s));
    cos = FixedPoint::FromRaw(RoundQ30ToRaw(c));
}
FixedPoint FixedMath::Sin(FixedPoint radians) {
    FixedPoint s, c;
    SinCos(radians, s, c);
    return s;
}
FixedPoint FixedMath::Cos(FixedPoint radians) {
    FixedPoint s, c;
    SinCos(radians, s, c);
    return c;
}
FixedPoint FixedMath::Tan(FixedPoint radians) {
    int64_t s, c;
    SinCosBinary(RadiansToBinary(radians), s, c);
    if (RoundQ30ToRaw(c) == 0) return FixedPoint::Zero;
    return FixedPoint::FromRaw(static_cast<int64_t>((static_cast<__int128>(s) << 16) / c));
}

void FixedMath::SinCosDegrees(FixedPoint degrees, FixedPoint& sin, FixedPoint& cos) {
    int64_t s, c;
    SinCosBinary(DegreesToBinary(degrees), s, c);
    sin = FixedPoint::FromRaw(RoundQ30ToRaw(s));
    cos = FixedPoint::FromRaw(RoundQ30ToRaw(c));
}
FixedPoint FixedMath::SinDegrees(FixedPoint degrees) {
    FixedPoint s, c;
    SinCosDegrees(degrees, s, c);
    return s;
}
FixedPoint FixedMath::CosDegrees(FixedPoint degrees) {
    FixedPoint s, c;
    SinCosDegrees(degrees, s, c);
    return c;
}

namespace {
// For asin/acos: x clamped to [-1, 1] in 32 fraction bits, and sqrt(1 - x^2) in the same scale.
void ArcParts(FixedPoint x, __int128& sinPart, __int128& cosPart) {
    int64_t r = x.RawValue;
    r = r < -FixedPoint::OneRaw ? -FixedPoint::OneRaw : (r > FixedPoint::OneRaw ? FixedPoint::OneRaw : r);
    sinPart = static_cast<__int128>(r) << 16;
    const unsigned __int128 rest =
        (static_cast<unsigned __int128>(1) << 64) - static_cast<unsigned __int128>(sinPart * sinPart);
    cosPart = FixedMath::ISqrt(rest);
}
}  // namespace

FixedPoint FixedMath::Asin(FixedPoint x) {
    __int128 s, c;
    ArcParts(x, s, c);
    return BinaryToRadians(Atan2Binary(s, c));
}
FixedPoint FixedMath::Acos(FixedPoint x) {
    __int128 s, c;
    ArcParts(x, s, c);
    return BinaryToRadians(Atan2Binary(c, s));
}
FixedPoint FixedMath::AsinDegrees(FixedPoint x) {
    __int128 s, c;
    ArcParts(x, s, c);
    return BinaryToDegrees(Atan2Binary(s, c));
}
FixedPoint FixedMath::AcosDegrees(FixedPoint x) {
    __int128 s, c;
    ArcParts(x, s, c);
    return BinaryToDegrees(Atan2Binary(c, s));
}
FixedPoint FixedMath::Atan(FixedPoint x) {
    return BinaryToRadians(Atan2Binary(x.RawValue, FixedPoint::OneRaw));
}
FixedPoint FixedMath::Atan2(FixedPoint y, FixedPoint x) {
    return BinaryToRadians(Atan2Binary(y.RawValue, x.RawValue));
}
FixedPoint FixedMath::Atan2Degrees(FixedPoint y, FixedPoint x) {
    return BinaryToDegrees(Atan2Binary(y.RawValue, x.RawValue));
}

FixedPoint FixedMath::ToRadians(FixedPoint degrees) {
    // r = d * 2pi / 360
    return FixedPoint::FromRaw(static_cast<int64_t>(
        DivRound(static_cast<__int128>(degrees.RawValue) * TwoPiQ40, __int128{360} << 40)));
}
FixedPoint FixedMath::ToDegrees(FixedPoint radians) {
    return FixedPoint::FromRaw(
        static_cast<int64_t>(DivRound((static_cast<__int128>(radians.RawValue) * 360) << 40, TwoPiQ40)));
}
FixedPoint FixedMath::Repeat360(FixedPoint degrees) {
    int64_t d = degrees.RawValue % Raw360;
    if (d < 0) d += Raw360;
    return FixedPoint::FromRaw(d);
}

void FixedMath::ShrinkForProducts(int64_t* raw, int count) {
    // The smallest shift leaving every magnitude below 2^61: its bit length less 61. Nearly always none
    // (rotations and directions are near unit length): told from the magnitudes' bits together.
    uint64_t any = 0;
    for (int i = 0; i < count; ++i) any |= raw[i] < 0 ? 0 - static_cast<uint64_t>(raw[i]) : static_cast<uint64_t>(raw[i]);
    if ((any >> 61) == 0) return;
    int shift = 0;
    for (int i = 0; i < count; ++i) shift = std::max(shift, BitLength(static_cast<unsigned __int128>(Abs128(raw[i]))) - 61);
    if (shift == 0) return;
    for (int i = 0; i < count; ++i) raw[i] >>= shift;
}

FixedPoint FixedMath::AngleDegreesWide(const __int128* sinPart, int count, __int128 cosPart) {
    // Bring every part below 2^62 so their squares sum without overflow; the angle does not change.
    __int128 m = Abs128(cosPart);
    for (int i = 0; i < count; ++i) m = Abs128(sinPart[i]) > m ? Abs128(sinPart[i]) : m;
    const int shift = std::max(0, BitLength(static_cast<unsigned __int128>(m)) - 62);
    unsigned __int128 sum = 0;
    for (int i = 0; i < count; ++i) {
        const __int128 v = sinPart[i] >> shift;
        sum += static_cast<unsigned __int128>(v * v);
    }
    const auto sinLength = static_cast<__int128>(ISqrt(sum));
    return BinaryToDegrees(Atan2Binary(sinLength, cosPart >> shift));
}

}  // namespace Halvrek::SimKit
