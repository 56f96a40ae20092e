#pragma once
// Truncating 128-bit division, the same quotient as the built-in operator, by one hardware divide
// where the divisor and the quotient both fit in 64 bits (the common case for roots, lengths and
// rotations); the library's wide division takes several times longer.
#include <cstdint>
#include <type_traits>

namespace Halvrek::SimKit::Wide {

// n / d for n < d * 2^64 and d < 2^64 (the quotient then fits in 64 bits).
inline uint64_t DivideFitting(unsigned __int128 n, uint64_t d) {
#if defined(__x86_64__)
    uint64_t q = 0, r = 0;
    asm("divq %4" : "=a"(q), "=d"(r) : "a"(static_cast<uint64_t>(n)), "d"(static_cast<uint64_t>(n >> 64)), "rm"(d));
    return q;
#else
    return static_cast<uint64_t>(n / d);
#endif
}

// n / d, unsigned; d must not be 0.
constexpr unsigned __int128 Divide(unsigned __int128 n, unsigned __int128 d) {
    if (!std::is_constant_evaluated() && (d >> 64) == 0 && (n >> 64) < d) return DivideFitting(n, static_cast<uint64_t>(d));
    return n / d;
}

// n / d truncated toward zero, as the built-in signed division; d must not be 0.
constexpr __int128 Divide(__int128 n, __int128 d) {
    const bool negative = (n < 0) != (d < 0);
    const auto un = n < 0 ? 0 - static_cast<unsigned __int128>(n) : static_cast<unsigned __int128>(n);
    const auto ud = d < 0 ? 0 - static_cast<unsigned __int128>(d) : static_cast<unsigned __int128>(d);
    if (std::is_constant_evaluated() || (ud >> 64) != 0 || (un >> 64) >= ud) return n / d;
    const uint64_t q = DivideFitting(un, static_cast<uint64_t>(ud));
    return negative ? -static_cast<__int128>(q) : static_cast<__int128>(q);
}

}  // namespace Halvrek::SimKit::Wide
