/*
 * Checks the fixed-point vectors against hand-worked results: arithmetic, products, lengths,
 * distance comparisons, normalising and stepping towards a target. Inputs are built from whole
 * units or from raw steps, where raw 65536 is 1, and most results are compared exactly, because a
 * rounding change of one raw step counts as a failure. The tests share no state and can run in any
 * order.
 */
#include "platform/simkit/FixedVector2.h"
#include "platform/simkit/FixedVector3.h"

#include <gtest/gtest.h>

using namespace Halvrek::SimKit;

namespace {
constexpr FixedPoint R(int64_t raw) {
    return FixedPoint::FromRaw(raw);
}
constexpr FixedPoint I(int64_t v) {
    return FixedPoint::FromInt(v);
}
FixedVector3 V(int64_t x, int64_t y, int64_t z) {
    return {I(x), I(y), I(z)};
}
}  // namespace

TEST(FixedVector, Arithmetic) {
    const FixedVector3 a = V(1, 2, 3);
    const FixedVector3 b = V(4, -5, 6);
    EXPECT_EQ(a + b, V(5, -3, 9));
    EXPECT_EQ(a - b, V(-3, 7, -3));
    EXPECT_EQ(-a, V(-1, -2, -3));
    EXPECT_EQ(a * I(2), V(2, 4, 6));
    EXPECT_EQ(b / I(2), (FixedVector3{I(2), R(-163840), I(3)}));
    // Dividing by a zero scalar gives the zero vector, so callers get a defined result instead of
    // a trap.
    EXPECT_EQ(a / FixedPoint::Zero, FixedVector3::Zero);
    EXPECT_EQ(FixedVector3(R(7), R(-7), R(8)) / int64_t{2},
              FixedVector3(R(3), R(-3), R(4)));  // raw, toward zero
    EXPECT_EQ(FixedVector3::Dot(a, b), I(4 - 10 + 18));
    // (0,0,1) x (1,0,0) = (0,1,0): the usual right-hand formula.
    EXPECT_EQ(FixedVector3::Cross(FixedVector3::Forward, FixedVector3::Right), FixedVector3::Up);
    // Works out to (27, 6, -13); swapping the operands would flip every sign.
    EXPECT_EQ(FixedVector3::Cross(a, b), V(2 * 6 - 3 * -5, 3 * 4 - 1 * 6, 1 * -5 - 2 * 4));
    EXPECT_EQ(FixedVector2::Cross({I(1), I(0)}, {I(0), I(1)}), I(1));
    // Dot keeps the exact sum before one floor: 3 products of raw 1 x raw 1 sum to raw 0 (3 / 65536 floors).
    EXPECT_EQ(FixedVector3::Dot(FixedVector3(R(1), R(1), R(1)), FixedVector3(R(1), R(1), R(1))).RawValue, 0);
    // The exact sum is -1 / 65536 of a raw step, and the floor takes it to -1. Truncation would
    // give 0, so this case tells the two roundings apart.
    EXPECT_EQ(FixedVector3::Dot(FixedVector3(R(-1), R(0), R(0)), FixedVector3(R(1), R(0), R(0))).RawValue,
              -1);
}

TEST(FixedVector, LengthsAndDistances) {
    EXPECT_EQ(V(3, 4, 0).Magnitude(), I(5));
    EXPECT_EQ(V(2, 3, 6).Magnitude(), I(7));
    EXPECT_EQ(V(2, 3, 6).SqrMagnitude(), I(49));
    EXPECT_EQ((FixedVector2{I(1), I(1)}).Magnitude().RawValue, 92681);  // floor(sqrt(2) * 65536)
    // Tiny components keep their length (no rounding of the squares first).
    EXPECT_EQ(FixedVector3(R(3), R(0), R(4)).Magnitude().RawValue, 5);
    // Large positions (the combat values reach raw 6.5e12) do not overflow.
    const FixedVector3 big{R(6'500'000'000'000), R(0), R(-6'500'000'000'000)};
    // Each square is about 4.2e25, far past the int64_t limit of about 9.2e18, so the sum must be
    // held in a wider type before the root is taken.
    EXPECT_EQ(big.Magnitude().RawValue, 9'192'388'155'425);  // floor(6.5e12 * sqrt 2)
    EXPECT_EQ(FixedVector3::Distance(V(1, 1, 1), V(4, 5, 1)), I(5));
    // Only X and Z count: the offsets 3 and 4 give 5, and the height difference of 107 is ignored.
    EXPECT_EQ(FixedVector3::GroundDistance(V(1, 100, 1), V(4, -7, 5)), I(5));
    EXPECT_EQ(FixedVector3::DistanceSquared(V(1, 1, 1), V(4, 5, 1)), I(25));
}

// The comparisons without a square root give what comparing the rounded distance gives, also at
// the bound itself and one raw unit either side of it.
TEST(FixedVector, DistanceComparisonsMatchTheDistance) {
    const FixedVector3 origin{FixedPoint::FromInt(2), FixedPoint::FromInt(7), FixedPoint::FromInt(-3)};
    uint64_t seed = 12345;
    for (int i = 0; i < 3000; ++i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        // The shift leaves 44 bits, so the cast cannot turn negative and dx lies from 0 up to 40 *
        // 2^32 raw, about 2.6 million units. The seed is fixed, so each run sees the same points.
        const int64_t dx = static_cast<int64_t>(seed >> 20) % (int64_t{40} << 32);
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        const int64_t dz = static_cast<int64_t>(seed >> 20) % (int64_t{40} << 32);
        // Y differs from the origin's by 12, so a comparison that let height in would disagree
        // with GroundDistance.
        const FixedVector3 p{origin.X + FixedPoint::FromRaw(dx), FixedPoint::FromInt(-5), origin.Z + FixedPoint::FromRaw(dz)};
        const FixedPoint d = FixedVector3::GroundDistance(p, origin);
        // The bound -1 catches a comparison that squares the bound without looking at its sign: no
        // distance is below it, yet its square is 1.
        const int64_t bounds[] = {d.RawValue - 1, d.RawValue, d.RawValue + 1, d.RawValue / 2, 0, -1};
        for (const int64_t raw : bounds) {
            const FixedPoint bound = FixedPoint::FromRaw(raw);
            ASSERT_EQ(FixedVector3::GroundDistanceLess(p, origin, bound), d < bound) << i << " " << raw;
            ASSERT_EQ(FixedVector3::GroundDistanceAtMost(p, origin, bound), d <= bound) << i << " " << raw;
        }
    }
    EXPECT_TRUE(FixedVector3::GroundDistanceAtMost(origin, origin, FixedPoint::Zero));
    EXPECT_FALSE(FixedVector3::GroundDistanceLess(origin, origin, FixedPoint::Zero));
}

TEST(FixedVector, Normalise) {
    EXPECT_EQ(V(0, 0, 5).Normalized(), FixedVector3::Forward);
    EXPECT_EQ(V(0, -3, 0).Normalized(), -FixedVector3::Up);
    EXPECT_EQ(V(0, 0, 0).Normalized(), FixedVector3::Zero);
    EXPECT_EQ(V(3, 0, 4).Normalized(), (FixedVector3{R(39321), R(0), R(52428)}));  // 0.6, 0.8 truncated
    const FixedVector3 d = V(1, 0, 1).Normalized();
    EXPECT_EQ(d.X.RawValue, 46340);  // 0.70710678 * 65536 = 46340.95, truncated
    EXPECT_EQ(d.Z.RawValue, 46340);
    // The true length is 1.41 raw steps. Dividing by a length already floored to 1 would give
    // 65536 instead of about 46340, so the length needs extra precision here.
    const FixedVector3 small = FixedVector3(R(1), R(1), R(0)).Normalized();
    EXPECT_NEAR(static_cast<double>(small.X.RawValue), 46340, 1);  // a raw-unit vector: within one step
    // The length, about 6.5e18, still fits int64_t, but the squares do not.
    const FixedVector3 huge = FixedVector3(R(INT64_MAX / 2), R(INT64_MAX / 2), R(0)).Normalized();
    EXPECT_NEAR(static_cast<double>(huge.X.RawValue), 46340, 1);
    EXPECT_EQ((FixedVector2{I(-8), I(0)}).Normalized(), (FixedVector2{I(-1), I(0)}));
}

TEST(FixedVector, MoveTowards) {
    EXPECT_EQ(FixedVector3::MoveTowards(V(0, 0, 0), V(10, 0, 0), I(3)), V(3, 0, 0));
    EXPECT_EQ(FixedVector3::MoveTowards(V(0, 0, 0), V(3, 0, 4), I(5)), V(3, 0, 4));
    // A step longer than the remaining distance of 5 lands on the target and does not overshoot.
    EXPECT_EQ(FixedVector3::MoveTowards(V(0, 0, 0), V(3, 0, 4), I(10)), V(3, 0, 4));
    // The distance is 10, so a step of 5 covers half of each component.
    EXPECT_EQ(FixedVector3::MoveTowards(V(0, 0, 0), V(6, 0, 8), I(5)), V(3, 0, 4));
    // Start and target coincide, so there is no direction to divide out and the point stays put.
    EXPECT_EQ(FixedVector3::MoveTowards(V(1, 1, 1), V(1, 1, 1), I(1)), V(1, 1, 1));
    EXPECT_EQ(FixedVector2::MoveTowards({I(0), I(0)}, {I(0), I(-4)}, I(1)), (FixedVector2{I(0), I(-1)}));
}
