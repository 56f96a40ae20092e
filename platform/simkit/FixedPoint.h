#pragma once
// The simulation's number: a signed 64-bit raw value with 16 fraction bits.
// Every operation is integer-only so all participants compute the same bits.
#include <compare>
#include <cstdint>

namespace Halvrek::SimKit {

struct FixedPoint {
    static constexpr int FractionBits = 16;
    static constexpr int64_t OneRaw = int64_t{1} << FractionBits;

    int64_t RawValue = 0;

    [[nodiscard]] static constexpr FixedPoint FromRaw(int64_t raw) {
        FixedPoint f;
        f.RawValue = raw;
        return f;
    }
    [[nodiscard]] static constexpr FixedPoint FromInt(int64_t v) { return FromRaw(v * OneRaw); }

    static const FixedPoint Zero;
    static const FixedPoint One;

    constexpr auto operator<=>(const FixedPoint&) const = default;

    constexpr FixedPoint operator-() const { return FromRaw(-RawValue); }
    constexpr FixedPoint& operator+=(FixedPoint o) { RawValue += o.RawValue; return *this; }
    constexpr FixedPoint& operator-=(FixedPoint o) { RawValue -= o.RawValue; return *this; }
    constexpr FixedPoint& operator*=(FixedPoint o) { return *this = *this * o; }
    constexpr FixedPoint& operator/=(FixedPoint o) { return *this = *this / o; }

    friend constexpr FixedPoint operator+(FixedPoint a, FixedPoint b) { return FromRaw(a.RawValue + b.RawValue); }
    friend constexpr FixedPoint operator-(FixedPoint a, FixedPoint b) { return FromRaw(a.RawValue - b.RawValue); }

    // (a*b)>>16 through 128 bits; the arithmetic shift floors.
    friend constexpr FixedPoint operator*(FixedPoint a, FixedPoint b) {
        return FromRaw(static_cast<int64_t>((static_cast<__int128>(a.RawValue) * b.RawValue) >> FractionBits));
    }
    // (a<<16)/b through 128 bits, truncated toward zero. Division by zero gives zero rather than a trap:
    // a peer's data must never be able to crash the simulation.
    friend constexpr FixedPoint operator/(FixedPoint a, FixedPoint b) {
        if (b.RawValue == 0) return FromRaw(0);
        return FromRaw(static_cast<int64_t>((static_cast<__int128>(a.RawValue) << FractionBits) / b.RawValue));
    }
    // Scaling by an integer works on the raw value.
    friend constexpr FixedPoint operator*(FixedPoint a, int64_t b) { return FromRaw(a.RawValue * b); }
    friend constexpr FixedPoint operator*(int64_t a, FixedPoint b) { return FromRaw(a * b.RawValue); }
    friend constexpr FixedPoint operator/(FixedPoint a, int64_t b) { return b == 0 ? FromRaw(0) : FromRaw(a.RawValue / b); }
};

inline constexpr FixedPoint FixedPoint::Zero = FixedPoint::FromRaw(0);
inline constexpr FixedPoint FixedPoint::One = FixedPoint::FromRaw(FixedPoint::OneRaw);

}  // namespace Halvrek::SimKit
