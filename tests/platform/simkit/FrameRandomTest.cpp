/*
 * Checks the random generator that lives in a frame by comparing its draws with fixed reference
 * values, with a second generator or with the bounds asked for. Its whole state is one 64-bit
 * value, so copying or serialising that value must be enough to repeat the sequence. Several tests
 * therefore advance two generators side by side and compare their states at the end, which also
 * shows how many raw draws a call used.
 */
#include "platform/simkit/FrameRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/simkit/BitBuffer.h"
#include "platform/simkit/FixedMath.h"

using namespace Halvrek::SimKit;

namespace {
constexpr FixedPoint R(int64_t raw) {
    return FixedPoint::FromRaw(raw);
}
}  // namespace

TEST(FrameRandom, FollowsSplitMix64) {
    // The published SplitMix64 outputs from state 0.
    FrameRandom r = FrameRandom::FromSeed(0);
    EXPECT_EQ(r.NextUInt64(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(r.NextUInt64(), 0x6E789E6AA1B965F4ull);
    // Range draws take the high half of u * n.
    FrameRandom s = FrameRandom::FromSeed(12345);
    std::vector<int32_t> got;
    for (int i = 0; i < 8; ++i) got.push_back(s.Next(0, 100));
    EXPECT_EQ(got, (std::vector<int32_t>{13, 20, 11, 17, 50, 33, 12, 43}));
    // A negative seed is sign-extended.
    FrameRandom n = FrameRandom::FromSeed(-7);
    // Seeding stores the value itself as the state: -7 becomes 2^64 - 7 before any draw. Below, n
    // is 10 and the minimum is added afterwards, so a result of -1 came from a high half of 4.
    EXPECT_EQ(n.State, 0xFFFFFFFFFFFFFFF9ull);
    std::vector<int32_t> neg;
    for (int i = 0; i < 4; ++i) neg.push_back(n.Next(-5, 5));
    EXPECT_EQ(neg, (std::vector<int32_t>{-1, -1, 4, -4}));
}

TEST(FrameRandom, RepeatsFromSeedAndFromACopy) {
    FrameRandom a = FrameRandom::FromSeed(987654);
    FrameRandom b = FrameRandom::FromSeed(987654);
    FrameRandom other = FrameRandom::FromSeed(987655);
    int differ = 0;
    for (int i = 0; i < 100; ++i) {
        const int32_t x = a.Next(0, 1'000'000);
        EXPECT_EQ(x, b.Next(0, 1'000'000));
        differ += x != other.Next(0, 1'000'000);
    }
    // Neighbouring seeds must give unrelated sequences. Two draws from a million values rarely
    // agree by chance, so nearly all 100 should differ.
    EXPECT_GT(differ, 90);
    // A copy of the state (a frame snapshot) continues with the same draws: that is the rollback.
    const FrameRandom saved = a;
    std::array<int64_t, 16> first{}, second{};
    for (int64_t& v : first) v = a.Next(R(-1000), R(1000)).RawValue;
    a = saved;
    for (int64_t& v : second) v = a.Next(R(-1000), R(1000)).RawValue;
    EXPECT_EQ(first, second);
}

TEST(FrameRandom, IntegerDrawsStayInRangeAndCoverIt) {
    FrameRandom r = FrameRandom::FromSeed(42);
    std::array<int, 7> seen{};
    for (int i = 0; i < 7000; ++i) {
        const int32_t v = r.Next(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);  // the upper bound is exclusive
        ++seen[v + 3];
    }
    for (const int count : seen) EXPECT_GT(count, 800);  // roughly 1000 each
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = r.Next(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
        EXPECT_EQ(r.Next(5, 6), 5);
    }
    // An empty range gives min and still draws, so the sequence does not depend on the bounds.
    FrameRandom x = FrameRandom::FromSeed(1);
    FrameRandom y = FrameRandom::FromSeed(1);
    EXPECT_EQ(x.Next(9, 9), 9);
    EXPECT_EQ(x.Next(9, 2), 9);
    (void)y.NextUInt64();
    (void)y.NextUInt64();
    // Two raw draws on y bring it level with x, so an empty-range call takes one draw, whether max
    // equals min or lies below it.
    EXPECT_EQ(x, y);
}

TEST(FrameRandom, FixedPointDrawsStayInRange) {
    FrameRandom r = FrameRandom::FromSeed(7);
    bool below = false, above = false;
    for (int i = 0; i < 5000; ++i) {
        const FixedPoint v = r.NextFixed();
        ASSERT_GE(v.RawValue, 0);
        ASSERT_LT(v.RawValue, 65536);
        // The two flags look for draws in the lowest and highest tenth of 65536, the raw value of
        // one, so a generator stuck in the middle would fail.
        below |= v.RawValue < 6554;
        above |= v.RawValue > 58982;
        const FixedPoint w = r.Next(R(-3), R(2));
        ASSERT_GE(w.RawValue, -3);
        ASSERT_LT(w.RawValue, 2);
        const FixedPoint deg = r.Next(FixedPoint::Zero, FixedMath::Degrees360);
        ASSERT_LT(deg.RawValue, 23592960);
        const FixedPoint any = r.Next(FixedPoint::MinValue, FixedPoint::MaxValue);
        ASSERT_LT(any, FixedPoint::MaxValue);
    }
    EXPECT_TRUE(below && above);
    EXPECT_EQ(r.Next(R(10), R(10)), R(10));
}

TEST(FrameRandom, InsideUnitCircle) {
    FrameRandom r = FrameRandom::FromSeed(2024);
    for (int i = 0; i < 2000; ++i) {
        FrameRandom manual = r;
        const FixedVector2 p = r.InsideUnitCircle();
        EXPECT_LE(p.Magnitude().RawValue, 65536);
        // Two draws in order: radius in [0, 1), then angle in [0, 2 pi).
        const FixedPoint radius = manual.Next(FixedPoint::Zero, FixedPoint::One);
        const FixedPoint angle = manual.Next(FixedPoint::Zero, FixedMath::PiTimes2);
        // The radius is used as drawn, without a square root, so points crowd towards the centre:
        // about half the draws fall within radius 0.5, a quarter of the area.
        EXPECT_EQ(p, (FixedVector2{radius * FixedMath::Cos(angle), radius * FixedMath::Sin(angle)}));
        EXPECT_EQ(manual, r);
    }
}

TEST(FrameRandom, SerialisesAsOne64BitValue) {
    FrameRandom r = FrameRandom::FromSeed(-123);
    (void)r.NextUInt64();
    auto w = BitBuffer::ForWriting();
    r.Serialize(w);
    EXPECT_EQ(w.BitPosition(), 64u);
    auto rd = BitBuffer::ForReading(w.ToArray());
    FrameRandom back;
    // The same method reads or writes, depending on the mode the buffer was made for.
    back.Serialize(rd);
    EXPECT_EQ(back, r);
    EXPECT_EQ(back.Next(0, 1000), r.Next(0, 1000));
}
