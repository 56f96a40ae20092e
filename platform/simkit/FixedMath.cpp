#include "platform/simkit/FixedMath.h"

#include <climits>

namespace Halvrek::SimKit {

namespace {
int BitLength(unsigned __int128 n) {
    const auto hi = static_cast<uint64_t>(n >> 64);
    if (hi != 0) return 128 - __builtin_clzll(hi);
    const auto lo = static_cast<uint64_t>(n);
    return lo == 0 ? 0 : 64 - __builtin_clzll(lo);
}
}  // namespace

uint64_t FixedMath::ISqrt(uint64_t n) {
    if (n < 2) return n;
    // Newton's iteration from a power of two above the root decreases monotonically to floor(sqrt(n)).
    const int bits = 64 - __builtin_clzll(n);
    uint64_t x = uint64_t{1} << ((bits + 1) / 2);
    for (;;) {
        const uint64_t y = (x + n / x) >> 1;
        if (y >= x) return x;
        x = y;
    }
}

uint64_t FixedMath::ISqrt(unsigned __int128 n) {
    if ((n >> 64) == 0) return ISqrt(static_cast<uint64_t>(n));
    const int bits = BitLength(n);
    unsigned __int128 x = static_cast<unsigned __int128>(1) << ((bits + 1) / 2);
    for (;;) {
        const unsigned __int128 y = (x + n / x) >> 1;
        if (y >= x) return static_cast<uint64_t>(x);
        x = y;
    }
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
    return FixedPoint::FromRaw(r > static_cast<unsigned __int128>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(r));
}

bool FixedMath::NormalizeRaw(int64_t* raw, int count) {
    const unsigned __int128 sum = SumOfSquares(raw, count);
    if (sum == 0) return false;
    // Length in 32 fraction bits: sqrt(sum << 32). Fits while sum < 2^96.
    if ((sum >> 95) == 0) {
        const auto length = static_cast<__int128>(ISqrt(sum << 32));
        for (int i = 0; i < count; ++i) raw[i] = static_cast<int64_t>((static_cast<__int128>(raw[i]) << 32) / length);
    } else {
        const auto length = static_cast<__int128>(ISqrt(sum));
        for (int i = 0; i < count; ++i) raw[i] = static_cast<int64_t>((static_cast<__int128>(raw[i]) << 16) / length);
    }
    return true;
}

}  // namespace Halvrek::SimKit
