/*
 * Checks fixed-point roots, trigonometry and vector angles down to the raw bit, where 1.0 is raw
 * 65536. Integer roots are tested by definition: the root squared is at most n and the next square
 * is above it. Binary sine, cosine and arc tangent must match, bit for bit, slow step-by-step
 * rotations written here, while the radian and degree forms are held to one raw step of the double
 * functions. Pseudo-random inputs come from fixed seeds, so a failing value turns up again on the
 * next run.
 */
#include "platform/simkit/FixedMath.h"
#include "platform/simkit/FixedVector2.h"
#include "platform/simkit/FixedVector3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace Halvrek::SimKit;

namespace {
constexpr FixedPoint R(int64_t raw) {
    return FixedPoint::FromRaw(raw);
}
constexpr FixedPoint I(int64_t v) {
    return FixedPoint::FromInt(v);
}
// The reference values below are double precision: tests only.
constexpr double Pi = 3.14159265358979323846;
}  // namespace

TEST(FixedMath, IntegerSquareRootIsExactFloor) {
    const uint64_t cases[] = {0,          1,          2,
                              3,          4,          15,
                              16,         17,         99,
                              100,        1'000'000,  (1ull << 32) - 1,
                              1ull << 32, UINT64_MAX, UINT64_MAX - 1};
    for (const uint64_t n : cases) {
        const uint64_t r = FixedMath::ISqrt(n);
        // Widened before multiplying: for n = UINT64_MAX the root is 2^32 - 1 and the next square
        // is 2^64, which would wrap to 0 in 64 bits and fail the upper check.
        EXPECT_LE(static_cast<unsigned __int128>(r) * r, n) << n;
        EXPECT_GT((static_cast<unsigned __int128>(r) + 1) * (r + 1), n) << n;
    }
    EXPECT_EQ(FixedMath::ISqrt(UINT64_MAX), 4294967295u);
    // The last entry is a perfect square, (3037000499 * 1024)^2, so a root one too small breaks
    // the upper check and one too large breaks the lower. The 128-bit type selects the wide
    // overload of ISqrt.
    const unsigned __int128 big[] = {
        static_cast<unsigned __int128>(1) << 64, (static_cast<unsigned __int128>(1) << 80) + 12345,
        ~static_cast<unsigned __int128>(0), (static_cast<unsigned __int128>(3037000499) * 3037000499) << 20};
    for (const unsigned __int128 n : big) {
        const unsigned __int128 r = FixedMath::ISqrt(n);
        EXPECT_LE(r * r, n);
        if (r != UINT64_MAX) {
            EXPECT_GT((r + 1) * (r + 1), n);  // (2^64)^2 does not fit
        }
    }
    EXPECT_EQ(FixedMath::ISqrt(~static_cast<unsigned __int128>(0)), UINT64_MAX);
}

// The root starts from a table and is trimmed by multiplications: sweep every bit length, the
// squares and their neighbours, and pseudo-random values, in both widths.
TEST(FixedMath, IntegerSquareRootIsExactFloorAtEveryLength) {
    // ASSERT macros return from the function they stand in, here just the lambda, so the sweep
    // goes on after a failure and reports the other bad values too.
    auto check64 = [](uint64_t n) {
        const unsigned __int128 r = FixedMath::ISqrt(n);
        ASSERT_LE(r * r, n) << n;
        ASSERT_GT((r + 1) * (r + 1), n) << n;
    };
    auto check128 = [](unsigned __int128 n) {
        const unsigned __int128 r = FixedMath::ISqrt(n);
        ASSERT_LE(r * r, n) << static_cast<uint64_t>(n >> 64) << ":" << static_cast<uint64_t>(n);
        if (r != UINT64_MAX) {
            ASSERT_GT((r + 1) * (r + 1), n) << static_cast<uint64_t>(n >> 64);
        }
    };
    uint64_t seed = 0x9E3779B97F4A7C15ull;
    // A linear congruential step modulo 2^64. The unsigned wrap is part of the generator, and the
    // captured seed carries the state from one call to the next.
    auto next = [&seed] {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return seed;
    };
    for (uint64_t n = 0; n < 70000; ++n) check64(n);
    // b is the exact bit length: mask cuts n to b bits and low sets the top one. For b = 3, low is
    // 4 and mask is 7, so n falls in 4 to 7.
    for (int b = 1; b <= 64; ++b) {
        const uint64_t low = uint64_t{1} << (b - 1);
        // Shifting a 64-bit value by 64 is undefined, hence the separate mask for the full length.
        const uint64_t mask = b == 64 ? UINT64_MAX : (uint64_t{1} << b) - 1;
        for (int i = 0; i < 2000; ++i) {
            const uint64_t n = (next() & mask) | low;
            check64(n);
            const uint64_t k = FixedMath::ISqrt(n);
            // At k = 2^32 - 1 the next square is 2^64 and would wrap. No lower guard is needed,
            // because n is at least 1, so k is too and k * k - 1 does not drop below zero.
            if (k < 0xFFFFFFFFull) {
                check64(k * k);
                check64(k * k - 1);
                // The last value whose floor root is still k. For k = 3 the three checks are 9, 8
                // and 15, with roots 3, 2 and 3.
                check64((k + 1) * (k + 1) - 1);
            }
        }
        check64(low);
        check64(mask);
    }
    for (int b = 65; b <= 128; ++b) {
        const unsigned __int128 low = static_cast<unsigned __int128>(1) << (b - 1);
        for (int i = 0; i < 2000; ++i) {
            unsigned __int128 n = (static_cast<unsigned __int128>(next()) << 64) | next();
            // As in the 64-bit sweep, a shift by the full width of the type is undefined, so at b
            // = 128 the value is left uncut.
            if (b < 128) n &= (static_cast<unsigned __int128>(1) << b) - 1;
            n |= low;
            check128(n);
            const unsigned __int128 k = FixedMath::ISqrt(n);
            check128(k * k);
            check128(k * k - 1);
            if (k < UINT64_MAX) check128((k + 1) * (k + 1) - 1);
        }
    }
}

// Just above 64 bits the root is the top bits' root shifted, plus a remainder found by one division
// and trimmed: roots R = base + d at the ends of the remainder's range (d = 0, 1, half, the largest),
// each at R^2 - 1, R^2 and R^2 + 2R (the last value whose floor root is R), at every such length.
TEST(FixedMath, IntegerSquareRootJustAbove64BitsAtTheEndsOfTheRemainder) {
    using u128 = unsigned __int128;
    for (int bits = 65; bits <= 78; ++bits) {
        // Rounds bits - 62 up to an even number, so that shifting n by k shifts its root by
        // exactly half of k. Lengths 65 and 66 both give k = 4 and half = 2, and the remainders
        // tried are then 0, 1, 2 and 3.
        const int k = (bits - 62 + 1) & ~1;
        const int half = k / 2;
        const uint64_t tops[] = {uint64_t{1} << 30, (uint64_t{1} << 30) + 1, 3037000499u, (uint64_t{1} << 31) - 1};
        const uint64_t ds[] = {0, 1, uint64_t{1} << (half - 1), (uint64_t{1} << half) - 1};
        for (const uint64_t top : tops) {
            for (const uint64_t d : ds) {
                const uint64_t root = (top << half) + d;
                const u128 square = static_cast<u128>(root) * root;
                // R^2 + 2R is (R + 1)^2 - 1, the end of the range for R. With top = 2^30, half = 2
                // and d = 0, R is 2^32 and the first case is 2^64 - 1, so the wide overload is
                // also tried on a value that still fits in 64 bits.
                const struct {
                    u128 n;
                    uint64_t floor;
                } cases[] = {{square - 1, root - 1}, {square, root}, {square + 2 * static_cast<u128>(root), root}};
                for (const auto& c : cases) {
                    EXPECT_EQ(FixedMath::ISqrt(c.n), c.floor) << bits << " " << top << " " << d;
                }
            }
        }
    }
}

// The raw root is floor(sqrt(raw * 65536)), since sqrt(raw / 65536) * 65536 is the same number.
// Raw 32768 gives sqrt(2^31) = 46340.95, so 46340.
TEST(FixedMath, SqrtTable) {
    struct Case {
        int64_t raw, root;
    };
    const Case cases[] = {
        {0, 0},
        {65536, 65536},      // sqrt 1
        {2 * 65536, 92681},  // floor(sqrt(2) * 65536) = floor(92681.9)
        {4 * 65536, 131072},
        {1, 256},                          // sqrt(2^-16) = 2^-8
        {2, 362},                          // floor(sqrt(2 * 65536))
        {32768, 46340},                    // sqrt 0.5
        {-65536, 0},                       // negative: 0
        {6'500'000'000'000, 652'674'497},  // floor(sqrt(6.5e12 * 65536))
        {INT64_MAX, 777'472'127'993},      // floor(sqrt((2^63 - 1) * 2^16))
    };
    for (const Case& c : cases) EXPECT_EQ(FixedMath::Sqrt(R(c.raw)).RawValue, c.root) << c.raw;
    // Against the exact integer root of raw * 65536 over a sweep.
    for (int64_t raw = 1; raw < (int64_t{1} << 40); raw = raw * 3 + 7) {
        const int64_t r = FixedMath::Sqrt(R(raw)).RawValue;
        // The product is formed in 128 bits so that the check itself has no limit near the largest
        // raw values. The sweep runs 1, 10, 37, 118 and so on, close to tripling, which touches
        // many bit lengths in few steps.
        const unsigned __int128 n = static_cast<unsigned __int128>(raw) << 16;
        EXPECT_TRUE(static_cast<unsigned __int128>(r) * r <= n &&
                    static_cast<unsigned __int128>(r + 1) * (r + 1) > n)
            << raw;
    }
}

TEST(FixedMath, ScalarHelpers) {
    EXPECT_EQ(FixedMath::Clamp(I(5), I(0), I(3)), I(3));
    EXPECT_EQ(FixedMath::Clamp(I(-5), I(0), I(3)), I(0));
    EXPECT_EQ(FixedMath::Clamp(R(7), I(0), I(3)), R(7));
    EXPECT_EQ(FixedMath::Clamp01(R(65537)), FixedPoint::One);
    EXPECT_EQ(FixedMath::Clamp01(R(-1)), FixedPoint::Zero);
    // Plain integers go through Clamp as well, without any scaling by 65536.
    EXPECT_EQ(FixedMath::Clamp(7, 0, 5), 5);
    EXPECT_EQ(FixedMath::Min(R(-1), R(1)), R(-1));
    EXPECT_EQ(FixedMath::Max(R(-1), R(1)), R(1));
    EXPECT_EQ(FixedMath::Abs(R(-9)), R(9));
    EXPECT_EQ(FixedMath::Sign(R(-9)), I(-1));
    EXPECT_EQ(FixedMath::Sign(R(0)), I(0));
    EXPECT_EQ(FixedMath::Sign(R(1)), I(1));
    // A quarter of the way from 2 to 6: 2 + 4 * 0.25 = 3. InverseLerp below undoes it, (3 - 2) /
    // (6 - 2) = 0.25, which is raw 16384.
    EXPECT_EQ(FixedMath::Lerp(I(2), I(6), R(16384)), I(3));
    EXPECT_EQ(FixedMath::Lerp(I(2), I(6), I(2)), I(6));  // clamped
    EXPECT_EQ(FixedMath::LerpUnclamped(I(2), I(6), I(2)), I(10));
    EXPECT_EQ(FixedMath::InverseLerp(I(2), I(6), I(3)), R(16384));
    // (9 - 2) / 4 would be 1.75; the result is held to the range 0 to 1.
    EXPECT_EQ(FixedMath::InverseLerp(I(2), I(6), I(9)), FixedPoint::One);
    EXPECT_EQ(FixedMath::InverseLerp(I(2), I(2), I(9)), FixedPoint::Zero);  // empty range
}

TEST(FixedMath, Constants) {
    // 2 pi * 65536 is about 411774.8 and the constant drops the fraction. FromFloat truncates as
    // well, which is why the comparisons below can ask for equality.
    EXPECT_EQ(FixedMath::PiTimes2.RawValue, 411774);
    EXPECT_EQ(FixedMath::Degrees360.RawValue, 23592960);
    EXPECT_EQ(FixedMath::Degrees360, FixedPoint::FromFloat(360.0f));
    EXPECT_EQ(FixedMath::PiTimes2, FixedPoint::FromFloat(6.2831855f));
    EXPECT_EQ(FixedMath::Pi, FixedPoint::FromFloat(3.1415927f));
}

namespace {
// The rotation written plainly, one step after another with a branch a step: what the binary-angle
// sine and cosine compute, whatever the code does to run the steps faster.
void PlainSinCosBinary(uint32_t angle, int64_t& sinQ30, int64_t& cosQ30) {
    // Entry i is the turn made by step i, in units where 2^30 is a quarter turn. Entry 0 is 2^29,
    // or 45 degrees, the turn that results from moving x and y by each other's full value.
    static constexpr int64_t Atans[31] = {536870912, 316933406, 167458907, 85004756, 42667331, 21354465, 10679838,
                                          5340245,   2670163,   1335087,   667544,   333772,   166886,   83443,
                                          41722,     20861,     10430,     5215,     2608,     1304,     652,
                                          326,       163,       81,        41,       20,       10,       5,
                                          3,         1,         1};
    constexpr int64_t One = int64_t{1} << 30;
    // The low 30 bits are the angle inside its quarter turn; the top two bits pick the quarter and
    // are used only at the end.
    int64_t z = angle & (One - 1);
    // Each step lengthens the vector a little, so x starts below One to make up for the growth
    // over all 31 steps. An exact quarter takes no steps and so has to start at One itself.
    int64_t x = 652032874, y = 0;
    const bool quarters = z == 0;  // a whole number of quarter turns
    if (quarters) x = One;
    for (int i = 0; !quarters && i < 31; ++i) {
        // Both shifts are taken before x or y changes. Updating x first would feed the new x into
        // y, and the step would no longer be a rotation.
        const int64_t dx = y >> i, dy = x >> i;
        // z is the turn still to make, and its sign picks the direction of the step. At 30 degrees
        // the first step turns by 45, leaves z at -15 degrees, and the second step turns back.
        if (z < 0) {
            x += dx;
            y -= dy;
            z += Atans[i];
        } else {
            x -= dx;
            y += dy;
            z -= Atans[i];
        }
    }
    // Rounded steps may end slightly past either axis; the clamp keeps both parts within 0 and One
    // before the signs are applied.
    x = std::clamp<int64_t>(x, 0, One);
    y = std::clamp<int64_t>(y, 0, One);
    // Adding a quarter turn swaps the parts and flips one sign: sin(90 + t) = cos t and cos(90 +
    // t) = -sin t. For angle 2^30, x is One, y is 0 and the index is 1, giving sine One and cosine
    // 0.
    const int64_t s[4] = {y, x, -y, -x}, c[4] = {x, -y, -x, y};
    sinQ30 = s[angle >> 30];
    cosQ30 = c[angle >> 30];
}
}  // namespace

// Around every quarter turn, at small angles and across the turn: the same bits as the plain rotation.
TEST(FixedMath, BinarySineAndCosineAreThePlainRotations) {
    std::vector<uint32_t> angles;
    // Unsigned addition wraps, so quarter 0 with d = -1 gives 4294967295, the angle just below a
    // full turn.
    for (uint32_t quarter = 0; quarter < 4; ++quarter)
        for (int32_t d = -2048; d <= 2048; ++d) angles.push_back((quarter << 30) + static_cast<uint32_t>(d));
    uint64_t seed = 0x243F6A8885A308D3ull;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        angles.push_back(static_cast<uint32_t>(seed >> 32));
        // Shifting by the low five bits of the seed, 0 to 31, spreads the angles over many
        // magnitudes; unshifted values would hardly ever be small.
        angles.push_back(static_cast<uint32_t>(seed >> 32) >> (seed & 31));  // small angles too
    }
    for (size_t i = 0; i < angles.size(); ++i) {
        int64_t s = 0, c = 0, ps = 0, pc = 0;
        PlainSinCosBinary(angles[i], ps, pc);
        FixedMath::SinCosBinary(angles[i], s, c);
        ASSERT_EQ(s, ps) << angles[i];
        ASSERT_EQ(c, pc) << angles[i];
    }
}

TEST(FixedMath, SineAndCosineExactAtKeyAngles) {
    struct Case {
        int64_t degrees;
        int64_t sin, cos;
    };
    // Values are rounded to nearest: sin 45 is 46340.95 and gives 46341, where Sqrt of 0.5 floors
    // to 46340. The rows at -90, 450 and -720 need the angle reduced to one turn first.
    const Case cases[] = {
        {0, 0, 65536},    {30, 32768, 56756},   {45, 46341, 46341},    {60, 56756, 32768},   {90, 65536, 0},
        {180, 0, -65536}, {270, -65536, 0},     {360, 0, 65536},       {-90, -65536, 0},     {450, 65536, 0},
        {-720, 0, 65536}, {135, 46341, -46341}, {225, -46341, -46341}, {315, -46341, 46341},
    };
    for (const Case& c : cases) {
        FixedPoint s, co;
        FixedMath::SinCosDegrees(I(c.degrees), s, co);
        EXPECT_EQ(s.RawValue, c.sin) << c.degrees;
        EXPECT_EQ(co.RawValue, c.cos) << c.degrees;
        // The single functions must return the same bits as the pair, so that callers can swap one
        // form for the other without changing results.
        EXPECT_EQ(FixedMath::SinDegrees(I(c.degrees)), s);
        EXPECT_EQ(FixedMath::CosDegrees(I(c.degrees)), co);
    }
    // Radians: pi/2 (raw 102943, just below the true value) and 2 pi (raw 411774).
    EXPECT_EQ(FixedMath::Sin(FixedMath::PiOver2).RawValue, 65536);
    // Pi is stored as 205887 although the true value is 205887.4. Cosine is flat there, so the
    // missing fraction is lost in rounding and the result is exactly -1.
    EXPECT_EQ(FixedMath::Cos(FixedMath::Pi).RawValue, -65536);
    EXPECT_EQ(FixedMath::Cos(FixedMath::PiTimes2).RawValue, 65536);
    EXPECT_EQ(FixedMath::Sin(FixedPoint::Zero).RawValue, 0);
}

namespace {
// The rotations step by step as first written, a branch a step: the kit's loops must give the same bits.
constexpr int64_t StepAngles[31] = {536870912, 316933406, 167458907, 85004756, 42667331, 21354465, 10679838, 5340245,
                                    2670163,   1335087,   667544,    333772,   166886,   83443,    41722,    20861,
                                    10430,     5215,      2608,      1304,     652,      326,      163,      81,
                                    41,        20,        10,        5,        3,        1,        1};
// A full turn is 2^32 and One is 2^30, as in PlainSinCosBinary; the step table is shared with
// StepwiseAtan2, which runs the same rotations the other way round.
void StepwiseSinCos(uint32_t angle, int64_t& s, int64_t& c) {
    int64_t z = angle & ((int64_t{1} << 30) - 1), x = 652032874, y = 0;
    const bool turned = z != 0;
    if (!turned) x = int64_t{1} << 30;
    for (int i = 0; turned && i < 31; ++i) {
        const int64_t dx = y >> i, dy = x >> i;
        if (z < 0) {
            x += dx, y -= dy, z += StepAngles[i];
        } else {
            x -= dx, y += dy, z -= StepAngles[i];
        }
    }
    x = std::clamp<int64_t>(x, 0, int64_t{1} << 30);
    y = std::clamp<int64_t>(y, 0, int64_t{1} << 30);
    const int64_t sines[4] = {y, x, -y, -x}, cosines[4] = {x, -y, -x, y};
    s = sines[angle >> 30];
    c = cosines[angle >> 30];
}
// Turns the vector onto the x axis and adds up the turns made. The result is signed, with 2^31 as
// half a turn. Both parts must be above the smallest __int128, whose negation overflows.
int64_t StepwiseAtan2(__int128 y, __int128 x) {
    if (x == 0 && y == 0) return 0;
    __int128 ax = x < 0 ? -x : x, ay = y < 0 ? -y : y;
    int64_t angle;
    if (ay == 0) {
        angle = 0;
    } else if (ax == 0 || ax == ay) {
        // The axis and the diagonal are answered directly, so 90 and 45 degrees come out as
        // exactly 2^30 and 2^29, with no rounding left over from the steps.
        angle = ax == 0 ? int64_t{1} << 30 : int64_t{1} << 29;
    } else {
        // Scales both parts by the same power of two until the larger has 30 bits, which keeps
        // their ratio and so the angle. A larger part of 12345 has 14 bits and moves left by 16;
        // one of 2^100 has 101 bits and moves right by 71.
        int bits = 0;
        while ((std::max(ax, ay) >> bits) != 0) ++bits;
        if (bits > 30) {
            ax >>= bits - 30, ay >>= bits - 30;
        } else {
            ax <<= 30 - bits, ay <<= 30 - bits;
        }
        // From 30 bits there is ample room in int64 for the growth of cx. That growth needs no
        // correction here, because only the angle z is returned.
        auto cx = static_cast<int64_t>(ax), cy = static_cast<int64_t>(ay);
        int64_t z = 0;
        for (int i = 0; i < 31; ++i) {
            const int64_t dx = cy >> i, dy = cx >> i;
            // The sign of cy picks the direction that brings it towards zero. For y = 1, x = 2 the
            // first step overshoots to z = 2^29 and the second turns back to 219937506, closing in
            // on 26.57 degrees. Zero counts as below the axis; choosing the other way would change
            // the low bits.
            if (cy <= 0) {
                cx -= dx, cy += dy, z -= StepAngles[i];
            } else {
                cx += dx, cy -= dy, z += StepAngles[i];
            }
        }
        angle = std::clamp<int64_t>(z, 0, int64_t{1} << 30);
    }
    // Mirrors the first-quadrant angle, first for x and then for y. For (-3, -3) the angle 2^29
    // becomes 2^31 - 2^29, or 135 degrees, and then -135. The order matters, since the mirror
    // needs the unsigned angle.
    if (x < 0) angle = (int64_t{1} << 31) - angle;
    return y < 0 ? -angle : angle;
}
}  // namespace

// The sine and cosine of binary angles at every power of two and beside it, at the quadrants' ends and
// on a stride through the whole turn; the arc tangent of parts of every length and sign, equal, on an
// axis or both zero: the same bits as the rotations step by step.
TEST(FixedMath, RotationStepsGiveTheStepwiseBits) {
    std::vector<uint32_t> angles = {0, 1, 2, 3, UINT32_MAX, UINT32_MAX - 1};
    for (int b = 0; b < 32; ++b)
        for (const int64_t d : {-2, -1, 0, 1, 2}) angles.push_back(static_cast<uint32_t>((int64_t{1} << b) + d));
    // The counter is 64 bits wide because a 32-bit one would wrap before reaching 2^32 and the
    // loop would not end.
    for (uint64_t a = 7; a < (uint64_t{1} << 32); a += 65521) angles.push_back(static_cast<uint32_t>(a));
    for (const uint32_t a : angles) {
        int64_t s, c, rs, rc;
        FixedMath::SinCosBinary(a, s, c);
        StepwiseSinCos(a, rs, rc);
        ASSERT_EQ(s, rs) << a;
        ASSERT_EQ(c, rc) << a;
    }
    std::vector<__int128> parts = {0, 1, 2, 3, 12345, (int64_t{1} << 29) - 1, int64_t{1} << 29, int64_t{1} << 30, (int64_t{1} << 30) + 1,
                                   int64_t{1} << 31, int64_t{1} << 62, static_cast<__int128>(1) << 100, (static_cast<__int128>(1) << 120) + 7};
    uint64_t seed = 99;
    for (int i = 0; i < 40; ++i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        parts.push_back(static_cast<__int128>(seed >> (i % 60)));
    }
    // The size is taken before the loop because the loop appends to the same vector. The 53 values
    // become 106, and pairing them all gives 11236 combinations of length and sign.
    const size_t count = parts.size();
    for (size_t i = 0; i < count; ++i) parts.push_back(-parts[i]);
    for (const __int128 y : parts)
        for (const __int128 x : parts) ASSERT_EQ(FixedMath::Atan2Binary(y, x), StepwiseAtan2(y, x)) << static_cast<int64_t>(y) << " " << static_cast<int64_t>(x);
}

TEST(FixedMath, TrigWithinOneRawStep) {
    // Stated accuracy: sine and cosine within 1 raw of the true value.
    for (int64_t r = -3'000'000; r <= 3'000'000; r += 613) {
        // The sweep covers about 45.8 radians each way, more than seven turns, so the reduction to
        // one turn is held to the same limit as the sine itself.
        FixedPoint s, c;
        FixedMath::SinCos(R(r), s, c);
        const double x = r / 65536.0;
        EXPECT_LE(std::fabs(s.RawValue - std::sin(x) * 65536), 1.0) << r;
        EXPECT_LE(std::fabs(c.RawValue - std::cos(x) * 65536), 1.0) << r;
    }
    // Arc functions in degrees and radians within 1 raw.
    for (int64_t v = -65536; v <= 65536; v += 97) {
        const double x = v / 65536.0;
        EXPECT_LE(std::fabs(FixedMath::AsinDegrees(R(v)).RawValue - std::asin(x) * 180 / Pi * 65536), 1.0)
            << v;
        EXPECT_LE(std::fabs(FixedMath::AcosDegrees(R(v)).RawValue - std::acos(x) * 180 / Pi * 65536), 1.0)
            << v;
        EXPECT_LE(std::fabs(FixedMath::Asin(R(v)).RawValue - std::asin(x) * 65536), 1.0) << v;
        EXPECT_LE(std::fabs(FixedMath::Acos(R(v)).RawValue - std::acos(x) * 65536), 1.0) << v;
        // The arc tangent takes any input, so it is swept to about 40 each way, while the arc sine
        // and cosine stop at 1.
        EXPECT_LE(std::fabs(FixedMath::Atan(R(v * 40)).RawValue - std::atan(x * 40) * 65536), 1.0) << v;
    }
    for (int64_t y = -200'000; y <= 200'000; y += 7919)
        for (int64_t x = -200'000; x <= 200'000; x += 6007) {
            // The reference is left unrounded, so the limit of 1.0 covers both the function's own
            // error and the rounding of its result.
            const double expect = std::atan2(static_cast<double>(y), static_cast<double>(x));
            EXPECT_LE(std::fabs(FixedMath::Atan2(R(y), R(x)).RawValue - expect * 65536), 1.0)
                << y << "," << x;
            EXPECT_LE(std::fabs(FixedMath::Atan2Degrees(R(y), R(x)).RawValue - expect * 180 / Pi * 65536),
                      1.0)
                << y << "," << x;
        }
    // Out-of-range arc inputs clamp.
    EXPECT_EQ(FixedMath::AsinDegrees(I(2)), I(90));
    EXPECT_EQ(FixedMath::AcosDegrees(I(-2)), I(180));
    EXPECT_EQ(FixedMath::Atan2(FixedPoint::Zero, FixedPoint::Zero), FixedPoint::Zero);
    // On the negative x axis the answer is +180, not -180; y = 0 counts as the upper side.
    EXPECT_EQ(FixedMath::Atan2Degrees(FixedPoint::Zero, I(-1)), I(180));
    EXPECT_EQ(FixedMath::Atan2Degrees(I(-3), I(-3)), I(-135));
}

TEST(FixedMath, AngleConversions) {
    EXPECT_EQ(FixedMath::ToRadians(I(45)).RawValue, 51472);       // 0.7853982 * 65536 = 51471.85, rounded
    // Not quite 45 degrees, which is 2949120: the 0.15 raw rounded up on the way to radians grows
    // by 180 / pi into 8 raw on the way back.
    EXPECT_EQ(FixedMath::ToDegrees(R(51472)).RawValue, 2949128);  // the raw step of radians is 0.0009 degrees
    EXPECT_EQ(FixedMath::ToRadians(I(180)).RawValue, 205887);     // pi * 65536 = 205887.4
    EXPECT_EQ(FixedMath::ToDegrees(R(205887)).RawValue, 11796456);
    EXPECT_EQ(FixedMath::Repeat360(I(-30)), I(330));
    EXPECT_EQ(FixedMath::Repeat360(I(720)), I(0));
    // The range is 0 up to but not including 360, so the value one raw step below a full turn is
    // kept as it is.
    EXPECT_EQ(FixedMath::Repeat360(R(23592959)), R(23592959));
}

TEST(FixedMath, VectorAngles) {
    const FixedVector3 x = FixedVector3::Right;
    const FixedVector3 z = FixedVector3::Forward;
    // 45 degrees comes out exact.
    EXPECT_EQ(FixedVector3::Angle(x, {I(1), I(0), I(1)}).RawValue, 2949120);
    EXPECT_EQ(FixedVector3::Angle({I(1), I(0), I(1)}, z).RawValue, 2949120);
    // Length must not matter: 45 degrees has to come out the same for parts of 3 and 7 as for unit
    // vectors.
    EXPECT_EQ(FixedVector3::Angle({I(3), I(0), I(3)}, {I(0), I(0), I(7)}).RawValue, 2949120);
    EXPECT_EQ(FixedVector3::Angle({I(-2), I(0), I(2)}, -x).RawValue, 2949120);
    // A FixedPoint product of raw 1 by raw 1 floors to 0, so the angle can only be right if the
    // products keep their low bits.
    EXPECT_EQ(FixedVector3::Angle({R(1), R(0), R(1)}, {R(1), R(0), R(0)}).RawValue,
              2949120);  // raw-sized vectors
    EXPECT_EQ(FixedVector2::Angle({I(1), I(1)}, {I(0), I(5)}).RawValue, 2949120);
    EXPECT_EQ(FixedVector3::Angle(z, x), I(90));
    EXPECT_EQ(FixedVector3::Angle(x, -x), I(180));
    EXPECT_EQ(FixedVector3::Angle(x, x * int64_t{9}), I(0));
    // A zero vector has no direction; the agreed answer is 0.
    EXPECT_EQ(FixedVector3::Angle(x, FixedVector3::Zero), I(0));
    // Large vectors do not overflow.
    const FixedVector3 big{R(INT64_MAX), R(0), R(INT64_MAX)};
    // INT64_MIN has no positive counterpart in 64 bits, so this also covers a sign change at the
    // extreme.
    EXPECT_EQ(FixedVector3::Angle(big, {R(INT64_MIN), R(0), R(0)}), I(135));
    // 60 degrees within one raw step.
    const FixedVector3 d60{R(32768), R(0), R(56756)};
    // Near unit length one raw step sideways is 1/65536 radian, about 57 raw steps in degrees.
    // Rounding 56755.8 to 56756 therefore already shifts the angle by a few raw steps, and the
    // check allows 40.
    EXPECT_NEAR(static_cast<double>(FixedVector3::Angle(x, d60).RawValue), 60.0 * 65536, 40);
}
