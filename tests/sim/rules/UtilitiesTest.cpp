/*
 * Pins down the exact results of the shared helpers for fixed-point math, ground geometry, keys,
 * random draws and frame lists. The pure functions are checked against hand-computed values,
 * including their degenerate inputs. The random helpers are checked by replaying the same draws on
 * a copy of the frame's generator and then comparing both generators, so the number and order of
 * draws is part of the contract as well as the result.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/simkit/FixedMath.h"
#include "sim/rules/common/FPExtension.h"
#include "sim/rules/common/FrameListExtensions.h"
#include "sim/rules/common/ListExtensions.h"
#include "sim/rules/common/MathExtensions.h"
#include "sim/rules/common/RNGHelper.h"
#include "sim/rules/common/StringExtensions.h"
#include "sim/schema/components/PointWithRotation.h"
#include "tests/sim/rules/RulesFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using Common::FPExtension;
using Common::MathExtensions;
using SimKit::FixedPoint;
using SimKit::FixedVector3;

FixedPoint Raw(int64_t raw) { return FixedPoint::FromRaw(raw); }
// Takes whole units, unlike Raw, so V(1, 0, 0) has a raw X of 65536.
FixedVector3 V(int64_t x, int64_t y, int64_t z) { return {FixedPoint::FromInt(x), FixedPoint::FromInt(y), FixedPoint::FromInt(z)}; }

TEST(FPExtension, PowInt) {
    struct Case {
        int64_t value;
        int32_t power;
        int64_t raw;
    };
    // Raw 131072 is 2, so power 3 gives 8 (524288) and power -2 gives 0.25 (16384). A zero base
    // gives 0 for the powers 0 and -1 too, while 2 to the power 0 gives 1. Products and
    // reciprocals truncate: 2^32 / 72089 gives 59578.
    for (const Case c : {Case{0, 0, 0}, Case{131072, 0, 65536}, Case{131072, 3, 524288}, Case{131072, -2, 16384},
                         Case{0, -1, 0}, Case{72089, 2, (72089LL * 72089) >> 16}, Case{72089, -1, 59578},
                         Case{-131072, 3, -524288}}) {
        EXPECT_EQ(FPExtension::PowInt(Raw(c.value), c.power).RawValue, c.raw) << c.value << "^" << c.power;
    }
    // The reciprocal is taken first: (1/1.1)^3, not 1/(1.1^3).
    const FixedPoint inv = Raw((int64_t{1} << 32) / 72089);
    EXPECT_EQ(FPExtension::PowInt(Raw(72089), -3), inv * inv * inv);
}

TEST(FPExtension, AngleSignY) {
    // Turning from +Z to +X counts as positive, and swapping the arguments flips the sign.
    EXPECT_EQ(FPExtension::AngleSignY(V(0, 0, 1), V(1, 0, 0)), FixedPoint::FromInt(90));
    EXPECT_EQ(FPExtension::AngleSignY(V(1, 0, 0), V(0, 0, 1)), FixedPoint::FromInt(-90));
    // Vectors of different length in one direction give exactly zero, so length must not affect
    // the angle.
    EXPECT_EQ(FPExtension::AngleSignY(V(0, 0, 2), V(0, 0, 5)), FixedPoint::Zero);
    EXPECT_EQ(FPExtension::AngleSignY(V(0, 0, 1), V(0, 0, -1)), FixedPoint::FromInt(180));  // cross Y exactly 0: positive
}

TEST(FPExtension, AngleSignProjectYUsesTheGroundDirection) {
    SimKit::EntityTransform from;  // facing +Z
    from.Position = V(0, 5, 0);
    SimKit::EntityTransform to;
    to.Position = V(4, -3, 0);  // heights do not matter
    EXPECT_EQ(FPExtension::AngleSignProjectY(from, to), FixedPoint::FromInt(90));
    to.Position = V(-4, 9, 0);
    EXPECT_EQ(FPExtension::AngleSignProjectY(from, to), FixedPoint::FromInt(-90));
}

TEST(MathExtensions, SegmentsCrossProperly) {
    FixedVector3 point = V(9, 9, 9);
    EXPECT_TRUE(MathExtensions::DoSegmentsIntersect(V(0, 0, 0), V(2, 0, 2), V(0, 0, 2), V(2, 0, 0)));
    // The end points have heights 5 and 7, but the crossing is solved on the ground plane and
    // returned with Y zero.
    ASSERT_TRUE(MathExtensions::TryGetIntersectionPoint(V(0, 5, 0), V(2, 0, 2), V(0, 0, 2), V(2, 7, 0), point));
    EXPECT_EQ(point, V(1, 0, 1));
    // A shared end point, a touching end, collinear overlap and parallel lines do not cross.
    EXPECT_FALSE(MathExtensions::TryGetIntersectionPoint(V(0, 0, 0), V(2, 0, 2), V(2, 0, 2), V(4, 0, 0), point));
    // A failed query resets the output to zero instead of keeping (1, 0, 1) from the successful
    // call above, so callers must test the return value.
    EXPECT_EQ(point, FixedVector3{});
    EXPECT_FALSE(MathExtensions::DoSegmentsIntersect(V(0, 0, 0), V(2, 0, 0), V(1, 0, 0), V(1, 0, 5)));
    EXPECT_FALSE(MathExtensions::DoSegmentsIntersect(V(0, 0, 0), V(4, 0, 0), V(2, 0, 0), V(6, 0, 0)));
    EXPECT_FALSE(MathExtensions::DoSegmentsIntersect(V(0, 0, 0), V(4, 0, 0), V(0, 0, 1), V(4, 0, 1)));
    // The infinite lines would meet at (1.5, 1.5), which lies past the first segment's end at (1,
    // 1).
    EXPECT_FALSE(MathExtensions::DoSegmentsIntersect(V(0, 0, 0), V(1, 0, 1), V(3, 0, 0), V(0, 0, 3)));
}

TEST(MathExtensions, LongSegmentsStillCross) {
    // Crosses of about 10^5 square units: their raw product is beyond 64 bits.
    FixedVector3 point;
    ASSERT_TRUE(MathExtensions::TryGetIntersectionPoint(V(-300, 0, -300), V(300, 0, 300), V(-300, 0, 300), V(300, 0, -300), point));
    EXPECT_EQ(point, V(0, 0, 0));
    // Both ends of the second segment lie on the same side of the line z = x (z - x is 610 and
    // 400), so the side test must keep its sign at this size too.
    EXPECT_FALSE(MathExtensions::DoSegmentsIntersect(V(-300, 0, -300), V(300, 0, 300), V(-300, 0, 310), V(-100, 0, 300)));
}

TEST(MathExtensions, LinesAndNonZero) {
    FixedPoint a, b, c;
    // The coefficients satisfy a*x + b*z + c = 0 at both points: 4*1 - 2*2 = 0 and 4*3 - 2*6 = 0.
    MathExtensions::GetLineEquationCoeffs(V(1, 0, 2), V(3, 0, 6), a, b, c);
    EXPECT_EQ(a, FixedPoint::FromInt(4));
    EXPECT_EQ(b, FixedPoint::FromInt(-2));
    EXPECT_EQ(c, FixedPoint::Zero);  // 2*2 - 1*4
    EXPECT_EQ(MathExtensions::GetIntersectionPoint(a, b, c, a, b, FixedPoint::One), FixedVector3{});  // parallel
    // Zero becomes the smallest positive step so that it can serve as a divisor; other values,
    // negative ones included, pass unchanged.
    EXPECT_EQ(MathExtensions::NonZero(FixedPoint::Zero), Raw(1));
    EXPECT_EQ(MathExtensions::NonZero(Raw(-5)), Raw(-5));
}

TEST(StringExtensions, SplitComplexKey) {
    struct Case {
        const char* key;
        bool ok;
        const char* base;
        const char* data;
    };
    // A key splits only when it has exactly one underscore, and either side of it may be empty.
    // Otherwise the whole key becomes the base and the data becomes "default".
    for (const Case c : {Case{"Perk_2", true, "Perk", "2"}, Case{"Perk", false, "Perk", "default"},
                         Case{"a_b_c", false, "a_b_c", "default"}, Case{"a_", true, "a", ""}, Case{"_b", true, "", "b"},
                         Case{"", false, "", "default"}}) {
        std::string base = "x", data = "y";
        EXPECT_EQ(Common::StringExtensions::SplitComplexKey(c.key, base, data), c.ok) << c.key;
        EXPECT_EQ(base, c.base) << c.key;
        EXPECT_EQ(data, c.data) << c.key;
    }
    EXPECT_EQ(Common::StringExtensions::CombineKey("Perk", "2"), "Perk_2");
}

class RandomHelpers : public ::testing::Test {
protected:
    SimKit::Frame frame = MakeFrame(std::make_shared<SimKit::AssetDatabase>(), {}, 1234);
    // Returns a reference to the live generator, so drawing from it would advance the frame. Tests
    // take a copy to predict the draws.
    SimKit::FrameRandom& Rng() { return Globals(frame).RngSession; }
};

TEST_F(RandomHelpers, UnitCircleDrawsRadiusThenAngle) {
    // The copy must be taken before the helper runs, and must draw the radius first and the angle
    // second to match it.
    SimKit::FrameRandom copy = Rng();
    const FixedPoint r = copy.Next(FixedPoint::Zero, FixedPoint::One);
    const FixedPoint theta = copy.Next(FixedPoint::Zero, Raw(411774));
    const SimKit::FixedVector2 p = Common::RNGHelper::InsideUnitCircle(frame);
    EXPECT_EQ(p, SimKit::FixedVector2(r * SimKit::FixedMath::Cos(theta), r * SimKit::FixedMath::Sin(theta)));
    // Equal generators show that the helper made the same number of draws as the copy.
    EXPECT_EQ(Rng(), copy);
    EXPECT_LE(p.SqrMagnitude(), FixedPoint::One);
}

TEST_F(RandomHelpers, UpRotationAndIndex) {
    SimKit::FrameRandom copy = Rng();
    // Raw 23592960 is 360 x 65536, the upper bound of the angle in degrees.
    const FixedPoint angle = copy.Next(FixedPoint::Zero, Raw(23592960));
    EXPECT_EQ(Common::RNGHelper::GetRandom360UpRotation(frame), SimKit::FixedQuaternion::Euler(FixedPoint::Zero, angle, FixedPoint::Zero));
    EXPECT_EQ(Rng(), copy);
    for (int i = 0; i < 50; ++i) {
        const int32_t index = Common::RNGHelper::GetRandomArrayIndex(frame, 3);
        EXPECT_TRUE(index >= 0 && index < 3) << index;
    }
}

TEST_F(RandomHelpers, ShuffleDrawsOncePerItemButOne) {
    std::vector<int32_t> one{42};
    SimKit::FrameRandom before = Rng();
    Common::ListExtensions::Shuffle(one, frame);
    // A list of one needs no swap and must not advance the generator, since an extra draw would
    // shift later random results.
    EXPECT_EQ(Rng(), before);

    std::vector<int32_t> items{0, 1, 2, 3, 4, 5, 6, 7};
    // The same swaps by hand from a copy of the generator.
    std::vector<int32_t> expected = items;
    SimKit::FrameRandom copy = Rng();
    // Each pass draws from the n items still open and then moves the chosen one to the end of that
    // range. Eight items take seven draws, with bounds 8 down to 2. Drawing before the decrement
    // lets an item stay in place.
    for (int32_t n = 8; n > 1;) {
        const int32_t i = copy.Next(0, n);
        --n;
        std::swap(expected[static_cast<size_t>(i)], expected[static_cast<size_t>(n)]);
    }
    Common::ListExtensions::Shuffle(items, frame);
    EXPECT_EQ(items, expected);
    EXPECT_EQ(Rng(), copy);
    // Since items equals expected, sorting one of them is enough to show that the shuffle neither
    // lost nor duplicated an entry.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(RandomHelpers, FrameListsFromManagedLists) {
    auto empty = Common::FrameListExtensions::AllocateList(frame, std::vector<PointWithRotation>{});
    ASSERT_TRUE(empty.IsValid());
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_GE(frame.Heap().Capacity(empty.Ptr().Ref), 8u);  // room for 8 (the heap rounds up)

    auto ints = Common::FrameListExtensions::AllocateList(frame, std::vector<int32_t>{5, -1, 9});
    EXPECT_GE(frame.Heap().Capacity(ints.Ptr().Ref), 3u);
    const auto copy = Common::FrameListExtensions::Copy(ints.Ptr(), frame);
    // The copy must have storage of its own; the write to the source below then leaves its first
    // entry at 5.
    ASSERT_NE(copy, ints.Ptr());
    auto copied = frame.ResolveList(copy);
    ASSERT_EQ(copied.Count(), 3);
    EXPECT_EQ(copied.Get(0), 5);
    EXPECT_EQ(copied.Get(1), -1);
    EXPECT_EQ(copied.Get(2), 9);
    ints.Set(0, 77);
    EXPECT_EQ(frame.ResolveList(copy).Get(0), 5);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
