#pragma once
// The meta game's pseudo-random generator: the subtractive lagged generator with a 56-entry state and
// two indices, bit for bit the one the server runs, so both sides draw the same numbers. Its state
// travels inside the meta model (RandomExtensions::GetState / Restore).
#include <array>
#include <cstdint>

namespace Halvrek::SharedLogic {

class MetaRandom {
public:
    static constexpr int32_t MBIG = 2147483647;

    explicit MetaRandom(int32_t seed);
    // Seeded from the millisecond tick counter: only for throw-away generators.
    MetaRandom();

    // 0 to 2147483646.
    int32_t Next();
    // 0 to maxValue - 1 (0 for maxValue 0); a negative bound throws std::invalid_argument.
    int32_t Next(int32_t maxValue);
    // minValue to maxValue - 1 (minValue when equal); minValue above maxValue throws std::invalid_argument.
    // One draw per call (two for a range wider than 2147483647), even when the bounds are equal.
    int32_t Next(int32_t minValue, int32_t maxValue);
    // [0, 1).
    double NextDouble();

    // The complete state. Entry 0 is never used; the indices lie in 0..55.
    std::array<int32_t, 56> SeedArray{};
    int32_t inext = 0;
    int32_t inextp = 0;

    friend bool operator==(const MetaRandom&, const MetaRandom&) = default;

private:
    void Seed(int32_t seed);
    int32_t InternalSample();
    double Sample() { return InternalSample() * (1.0 / MBIG); }
    double GetSampleForLargeRange();
};

} // namespace Halvrek::SharedLogic
