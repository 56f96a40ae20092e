/*
 * Draws reproducible pseudo-random numbers from a table and two indices that walk it together.
 * Seeding fills the table and places the indices; the public draws then all rest on
 * InternalSample, directly or scaled. A draw overwrites one entry and moves both indices, so the
 * number and order of calls decide what later callers get.
 */
#include "meta/model/random/MetaRandom.h"

#include <chrono>
#include <stdexcept>

namespace Halvrek::SharedLogic {
namespace {
// The generator's arithmetic wraps like the peers' unchecked 32-bit integers; a restored state from
// outside can hold any values, so nothing here may rely on signed overflow.
int32_t WrapSub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
} // namespace

MetaRandom::MetaRandom(int32_t seed) { Seed(seed); }

MetaRandom::MetaRandom() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    Seed(static_cast<int32_t>(static_cast<uint32_t>(ms)));
}

void MetaRandom::Seed(int32_t seed) {
    // Negating INT32_MIN would overflow, so it maps to INT32_MAX. A seed and its negative give the
    // same sequence.
    const int32_t t = seed == INT32_MIN ? INT32_MAX : (seed < 0 ? -seed : seed);
    int32_t mj = 161803398 - t;
    SeedArray[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so slots 1 to 54 are filled once each, in the order 21, 42, 8
        // and so on.
        const int ii = (21 * i) % 55;
        SeedArray[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk += MBIG;
        mj = SeedArray[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            SeedArray[i] = WrapSub(SeedArray[i], SeedArray[1 + (i + 30) % 55]);
            if (SeedArray[i] < 0) SeedArray[i] = static_cast<int32_t>(static_cast<uint32_t>(SeedArray[i]) + MBIG);
        }
    }
    inext = 0;
    inextp = 21;
}

int32_t MetaRandom::InternalSample() {
    int32_t locINext = inext + 1;
    if (locINext >= 56) locINext = 1;
    int32_t locINextp = inextp + 1;
    if (locINextp >= 56) locINextp = 1;
    int32_t r = WrapSub(SeedArray[locINext], SeedArray[locINextp]);
    // Keeps the result below MBIG, so Sample stays below 1.
    if (r == MBIG) --r;
    if (r < 0) r = static_cast<int32_t>(static_cast<uint32_t>(r) + MBIG);
    SeedArray[locINext] = r;
    inext = locINext;
    inextp = locINextp;
    return r;
}

double MetaRandom::GetSampleForLargeRange() {
    int32_t result = InternalSample();
    // A second draw supplies the sign. The shifted sum lies in 0 to 4294967292 and is divided by
    // 4294967293, so the fraction stays below 1.
    const bool negative = InternalSample() % 2 == 0;
    if (negative) result = -result;
    double d = result;
    d += (INT32_MAX - 1);
    d /= 2.0 * static_cast<uint32_t>(INT32_MAX) - 1;
    return d;
}

int32_t MetaRandom::Next() { return InternalSample(); }

int32_t MetaRandom::Next(int32_t maxValue) {
    if (maxValue < 0) throw std::invalid_argument("'maxValue' must be greater than or equal to zero.");
    return static_cast<int32_t>(Sample() * maxValue);
}

int32_t MetaRandom::Next(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue) throw std::invalid_argument("'minValue' cannot be greater than maxValue.");
    // Needs 64 bits: INT32_MIN to INT32_MAX spans 4294967295.
    const int64_t range = int64_t{maxValue} - minValue;
    if (range <= INT32_MAX) return static_cast<int32_t>(Sample() * static_cast<double>(range)) + minValue;
    return static_cast<int32_t>(static_cast<int64_t>(GetSampleForLargeRange() * static_cast<double>(range)) + minValue);
}

double MetaRandom::NextDouble() { return Sample(); }

} // namespace Halvrek::SharedLogic
