/*
 * Pins the arithmetic of FixedPoint, a 64-bit raw value with 16 fraction bits, by comparing raw
 * results with tables. Products round down while quotients and float conversion round toward zero,
 * so negative rows matter most. Plain arithmetic wraps at the ends of the range, whereas PowInt,
 * FromFloat and the conversions to int32 saturate, and division by zero gives 0. Changing any of
 * these rules changes raw results that the tables hold fixed.
 */
#include "platform/simkit/FixedPoint.h"

#include <gtest/gtest.h>

#include <cstdint>

using Halvrek::SimKit::FixedPoint;

namespace {
// Builds a value from raw bits, so R(65536) is 1.0 and R(1) is the smallest step.
constexpr FixedPoint R(int64_t raw) {
    return FixedPoint::FromRaw(raw);
}
}  // namespace

TEST(FixedPointCore, MultiplyFloorsAndDivideTruncates) {
    EXPECT_EQ((FixedPoint::FromInt(3) * FixedPoint::FromRaw(32768)).RawValue, 98304);
    // The full product is -32768, and dropping 16 bits by floor gives -1, where rounding toward
    // zero would give 0.
    EXPECT_EQ((FixedPoint::FromRaw(-1) * FixedPoint::FromRaw(32768)).RawValue, -1);  // floor, not toward zero
    EXPECT_EQ((FixedPoint::FromInt(1) / FixedPoint::FromInt(3)).RawValue, 21845);
    // -21845.33 is cut toward zero; a floor would give -21846 and break the symmetry with the line
    // above.
    EXPECT_EQ((FixedPoint::FromInt(-1) / FixedPoint::FromInt(3)).RawValue, -21845);
    EXPECT_EQ((FixedPoint::One / FixedPoint::Zero).RawValue, 0);
}

// All columns are raw: product is a * b / 65536 rounded down, quotient is a * 65536 / b cut toward
// zero.
TEST(FixedPointCore, ArithmeticTable) {
    struct Case {
        int64_t a, b, product, quotient;
    };
    // 6.5e12 * 6553600 is about 4.3e19, beyond the int64 limit of 9.2e18, although the result
    // after the shift fits easily. The rows with INT64_MAX and INT64_MIN times one need the wide
    // step for the same reason.
    const Case cases[] = {
        {65536, 65536, 65536, 65536},
        {98304, 98304, 147456, 65536},  // 1.5 * 1.5 = 2.25
        {-98304, 98304, -147456, -65536},
        {3, 3, 0, 65536},     // tiny product floors to 0
        {-3, 3, -1, -65536},  // ... and to -1 below zero
        {-1, -1, 0, 65536},
        {65536, 3 * 65536, 3 * 65536, 21845},  // 1 / 3 truncates
        {-65536, 3 * 65536, -3 * 65536, -21845},
        {2 * 65536, -3 * 65536, -6 * 65536, -43690},
        {1, 2, 0, 32768},
        {-1, 2, -1, -32768},
        // Near the combat values (raw ~6.5e12): the 128-bit intermediate keeps them exact.
        {6'500'000'000'000, 100 * 65536, 650'000'000'000'000, 65'000'000'000},
        {6'500'000'000'000, 650'000, 64'468'383'789'062, 655'360'000'000},
        {-6'500'000'000'000, 650'000, -64'468'383'789'063, -655'360'000'000},  // floor vs toward zero
        {6'500'000'000'000, -7 * 65536, -45'500'000'000'000, -928'571'428'571},
        {6'500'000'000'000, 7, 694'274'902, 60'854'857'142'857'142},
        {INT64_MAX, 65536, INT64_MAX, INT64_MAX},
        {INT64_MIN, 65536, INT64_MIN, INT64_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((R(c.a) * R(c.b)).RawValue, c.product) << c.a << " * " << c.b;
        EXPECT_EQ((R(c.a) / R(c.b)).RawValue, c.quotient) << c.a << " / " << c.b;
    }
}

TEST(FixedPointCore, IntegerScalingAndZeroDivisors) {
    // An integer operand acts on the raw value directly with no 16-bit shift, so 7 / 2 is raw 3.
    EXPECT_EQ((R(7) / int64_t{2}).RawValue, 3);
    EXPECT_EQ((R(-7) / int64_t{2}).RawValue, -3);  // toward zero
    EXPECT_EQ((R(7) / int64_t{0}).RawValue, 0);
    EXPECT_EQ((R(-5) * int64_t{3}).RawValue, -15);
    EXPECT_EQ((R(INT64_MIN) / FixedPoint::Zero).RawValue, 0);
    EXPECT_EQ((FixedPoint::Zero / FixedPoint::Zero).RawValue, 0);
    FixedPoint x = FixedPoint::FromInt(5);
    // The compound form has to follow the same zero rule as the plain operator.
    x /= FixedPoint::Zero;
    EXPECT_EQ(x, FixedPoint::Zero);
}

TEST(FixedPointCore, OverflowIsDefined) {
    // Values can come from peers: extremes wrap (or, for the division trap, negate) instead of being
    // undefined or crashing.
    EXPECT_EQ(FixedPoint::MaxValue + FixedPoint::Epsilon, FixedPoint::MinValue);
    EXPECT_EQ(FixedPoint::MinValue - FixedPoint::Epsilon, FixedPoint::MaxValue);
    EXPECT_EQ(-FixedPoint::MinValue, FixedPoint::MinValue);
    // INT64_MIN / -1 has no int64 result and traps on common processors, so this divisor needs its
    // own path: a wrapping negation, which maps the minimum to itself.
    EXPECT_EQ(FixedPoint::MinValue / int64_t{-1}, FixedPoint::MinValue);
    EXPECT_EQ((FixedPoint::MinValue / R(-65536)).RawValue, INT64_MIN);  // 2^63 wraps
    // Twice 2^63 - 1 is 2^64 - 2, which wraps to raw -2.
    EXPECT_EQ(FixedPoint::MaxValue * int64_t{2}, R(-2));
    EXPECT_EQ(FixedPoint::FromInt(int64_t{1} << 47).RawValue, INT64_MIN);
    EXPECT_EQ(FixedPoint::FromInt(-3).RawValue, -196608);
    FixedPoint x = FixedPoint::MaxValue;
    x += FixedPoint::One;
    // 2^63 - 1 + 65536 passes the top by 65536 steps; the first lands on INT64_MIN, leaving 65535
    // more.
    EXPECT_EQ(x.RawValue, INT64_MIN + 65535);
}

TEST(FixedPointRounding, ToIntegers) {
    struct Case {
        int64_t raw;
        int32_t round, floor, ceil;
    };
    // Rounding is floor(x + 0.5), so halves go up, not away from zero: -163840 + 32768 = -131072,
    // which is -2. Raw 2^50 stands for 2^34, too large for int32, and is held at the limit.
    const Case cases[] = {
        {0, 0, 0, 0},
        {65536, 1, 1, 1},
        {32768, 1, 0, 1},  // 0.5 rounds up
        {32767, 0, 0, 1},
        {-32768, 0, -1, 0},  // -0.5 = floor(0) -> 0
        {-32769, -1, -1, 0},
        {163840, 3, 2, 3},      // 2.5
        {-163840, -2, -3, -2},  // -2.5: floor(-2.0)
        {-65536, -1, -1, -1},
        {-1, 0, -1, 0},
        {1, 0, 0, 1},
        {int64_t{1} << 50, INT32_MAX, INT32_MAX, INT32_MAX},  // saturates
        {-(int64_t{1} << 50), INT32_MIN, INT32_MIN, INT32_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(R(c.raw).RoundToInt(), c.round) << c.raw;
        EXPECT_EQ(R(c.raw).FloorToInt(), c.floor) << c.raw;
        EXPECT_EQ(R(c.raw).CeilToInt(), c.ceil) << c.raw;
    }
    // Floor stays in fixed point: -1.5 becomes -2.0, raw -131072, where clearing toward zero would
    // give -1.0.
    EXPECT_EQ(R(-98304).Floor().RawValue, -131072);
    EXPECT_EQ(R(98304).Floor().RawValue, 65536);
}

TEST(FixedPointPowInt, Table) {
    struct Case {
        int64_t value;
        int32_t power;
        int64_t raw;
    };
    // A zero base gives 0 for any power, even 0 and -1, so the check for zero comes before the
    // rule that power 0 is one. The last row would take a billion multiplications if done one by
    // one.
    const Case cases[] = {
        {0, 0, 0},
        {0, -1, 0},
        {0, 5, 0},
        {2 * 65536, 0, 65536},
        {2 * 65536, 3, 8 * 65536},
        {2 * 65536, -2, 16384},
        {72089, 2, (int64_t{72089} * 72089) >> 16},  // 1.1 squared step by step
        {72089, 1, 72089},
        {-2 * 65536, 3, -8 * 65536},
        {-65536, 7, -65536},
        {-65536, 8, 65536},
        {65536, 1'000'000'000, 65536},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FixedPoint::PowInt(R(c.value), c.power).RawValue, c.raw) << c.value << "^" << c.power;

    // The reciprocal comes first: 1.1^-3 = (1/1.1)^3 in steps.
    const int64_t inv = (int64_t{1} << 32) / 72089;
    // The reciprocal is cut to 59578 before the powers are taken. Inverting the finished cube
    // instead would round at other points and could end on different bits.
    int64_t expect = inv;
    for (int i = 1; i < 3; ++i) expect = (expect * inv) >> 16;
    EXPECT_EQ(FixedPoint::PowInt(R(72089), -3).RawValue, expect);
    // Grade factors 1.1^(g - 8) over the usual grades, by repeated multiplication.
    for (int g = 9; g <= 14; ++g) {
        // r already holds the first power, so g = 9 multiplies zero times and g = 14 four times.
        // Each step drops its fraction, and PowInt has to land on the same bits as this chain.
        int64_t r = 72089;
        for (int i = 1; i < g - 8; ++i) r = (r * 72089) >> 16;
        EXPECT_EQ(FixedPoint::PowInt(R(72089), g - 8).RawValue, r) << g;
    }
}

TEST(FixedPointPowInt, HugePowersEndQuickly) {
    // Saturates instead of wrapping, and stops once the values stop changing.
    EXPECT_EQ(FixedPoint::PowInt(R(2 * 65536), INT32_MAX), FixedPoint::MaxValue);
    EXPECT_EQ(FixedPoint::PowInt(R(-2 * 65536), INT32_MAX),
              FixedPoint::MinValue);  // odd power keeps the sign
    EXPECT_EQ(FixedPoint::PowInt(R(-2 * 65536), INT32_MAX - 1), FixedPoint::MaxValue);
    // Raw 32768 halves on each multiplication and reaches 0 at the 17th power; from there nothing
    // changes and the loop can stop.
    EXPECT_EQ(FixedPoint::PowInt(R(32768), INT32_MAX), FixedPoint::Zero);
    // -INT32_MIN does not fit in int32, so the size of the power, 2^31, must be held in a wider or
    // unsigned type. It is even, so the sign disappears.
    EXPECT_EQ(FixedPoint::PowInt(R(-32768), INT32_MIN), FixedPoint::MaxValue);  // (-2)^even, saturated
    EXPECT_EQ(FixedPoint::PowInt(R(-65536), INT32_MIN), FixedPoint::One);
}

TEST(FixedPointFromFloat, SinglePrecisionTruncation) {
    struct Case {
        float value;
        int64_t raw;
    };
    // 0.1 * 65536 is 6553.6 and becomes 6553, and the negative gives -6553, so the cut is toward
    // zero on both sides. Results beyond the int64 range are held at its ends.
    const Case cases[] = {
        {0.1f, 6553},       {-0.1f, -6553},      {1.0f, 65536},     {360.0f, 23592960}, {6.2831855f, 411774},
        {1.1f, 72089},      {0.5f, 32768},       {-2.75f, -180224}, {0.0f, 0},          {-0.0f, 0},
        {1e-6f, 0},  // below the raw step, truncated
        {1e30f, INT64_MAX}, {-1e30f, INT64_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(FixedPoint::FromFloat(c.value).RawValue, c.raw) << c.value;
    // Converting NaN or infinity to an integer is undefined in C++, so both need an answer before
    // the cast: 0 for NaN and the nearest limit for infinity.
    EXPECT_EQ(FixedPoint::FromFloat(__builtin_nanf("")).RawValue, 0);
    EXPECT_EQ(FixedPoint::FromFloat(__builtin_inff()).RawValue, INT64_MAX);
}
