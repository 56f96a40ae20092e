#include "meta/model/random/MetaRandom.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace Halvrek::SharedLogic {
namespace {

TEST(MetaRandom, KnownSequences) {
    MetaRandom zero(0);
    EXPECT_EQ(zero.Next(), 1559595546);
    EXPECT_EQ(zero.Next(), 1755192844);
    EXPECT_EQ(zero.Next(), 1649316166);
    MetaRandom fortyTwo(42);
    EXPECT_EQ(fortyTwo.Next(), 1434747710);
    EXPECT_EQ(fortyTwo.Next(), 302596119);
    EXPECT_EQ(fortyTwo.Next(), 269548474);
    // |s| is the seed; the most negative seed counts as the largest.
    EXPECT_EQ(MetaRandom(-42), MetaRandom(42));
    EXPECT_EQ(MetaRandom(INT32_MIN), MetaRandom(INT32_MAX));
    const MetaRandom fresh(7);
    EXPECT_EQ(fresh.inext, 0);
    EXPECT_EQ(fresh.inextp, 21);
    EXPECT_EQ(fresh.SeedArray[0], 0);
    for (int i = 1; i < 56; ++i) {
        EXPECT_GE(fresh.SeedArray[i], 0);
        EXPECT_LT(fresh.SeedArray[i], MetaRandom::MBIG);
    }
}

TEST(MetaRandom, BoundedDraws) {
    // The bounded draws scale the same raw draw: 1559595546 / MBIG = 0.72625...
    MetaRandom a(0);
    EXPECT_EQ(a.Next(100), 72);
    MetaRandom b(0);
    EXPECT_EQ(b.Next(10, 20), 17);
    MetaRandom c(0);
    EXPECT_DOUBLE_EQ(c.NextDouble(), 1559595546.0 / 2147483647.0);

    MetaRandom r(5);
    MetaRandom twin(5);
    EXPECT_EQ(r.Next(5, 5), 5);
    (void)twin.Next();
    EXPECT_EQ(r, twin); // equal bounds still take one step
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_THROW((void)r.Next(-1), std::invalid_argument);
    EXPECT_THROW((void)r.Next(3, 2), std::invalid_argument);
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = r.Next(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
    }
    // A range wider than 2^31 - 1 takes two raw draws and still stays inside the bounds.
    MetaRandom wide(9), wideTwin(9);
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = wide.Next(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
    }
    for (int i = 0; i < 2000; ++i) (void)wideTwin.Next();
    EXPECT_EQ(wide, wideTwin);
}

TEST(MetaRandom, HostileStateWrapsLikeThePeers) {
    // A restored state can hold anything; the subtraction wraps as 32-bit unchecked arithmetic
    // (under the sanitizer preset an overflow here would abort).
    MetaRandom r(1);
    r.SeedArray.fill(INT32_MIN);
    r.SeedArray[22] = INT32_MAX;
    MetaRandom twin = r;
    EXPECT_EQ(r.Next(), 1); // INT32_MIN - INT32_MAX wraps to 1
    (void)twin.Next();
    for (int i = 0; i < 200; ++i) EXPECT_EQ(r.Next(), twin.Next());
}

} // namespace
} // namespace Halvrek::SharedLogic
