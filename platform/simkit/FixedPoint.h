#pragma once
// The simulation's number: a signed 64-bit raw value with 16 fraction bits.
// Every operation is integer-only so all participants compute the same bits.
#include <compare>
#include <cstdint>
#include <ostream>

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
    [[nodiscard]] static constexpr FixedPoint FromInt(int64_t v) {
        return FromRaw(Wrap(static_cast<uint64_t>(v) << FractionBits));
    }

    // The conversion of a decimal read from an asset's JSON: (int64)(value * 65536.0f) in single
    // precision, truncated toward zero (0.1 gives raw 6553, -0.1 gives -6553). The only place the
    // simulation touches floating point, and only while assets load. NaN gives 0; values beyond the
    // range saturate.
    [[nodiscard]] static FixedPoint FromFloat(float value);

    static const FixedPoint Zero;
    static const FixedPoint One;
    static const FixedPoint MinValue;
    static const FixedPoint MaxValue;
    static const FixedPoint Epsilon;  // raw 1

    // Integer parts. Each saturates at the int32 range.
    // floor(x + 0.5): halves round up (2.5 -> 3, -2.5 -> -2).
    [[nodiscard]] constexpr int32_t RoundToInt() const {
        return SaturateInt32((static_cast<__int128>(RawValue) + OneRaw / 2) >> FractionBits);
    }
    [[nodiscard]] constexpr int32_t FloorToInt() const { return SaturateInt32(RawValue >> FractionBits); }
    [[nodiscard]] constexpr int32_t CeilToInt() const {
        return SaturateInt32(-((-static_cast<__int128>(RawValue)) >> FractionBits));
    }
    // floor(x) as a FixedPoint.
    [[nodiscard]] constexpr FixedPoint Floor() const { return FromRaw(RawValue & ~(OneRaw - 1)); }

    // value^power by repeated multiplication, each step (a * b) >> 16, so the rounding is that of the
    // step-by-step product. 0 to any power is 0 (so PowInt(0, 0) = 0); x^0 = 1. A negative power takes
    // the reciprocal first (raw 2^32 / raw, truncated) and then multiplies |power| times.
    // A step whose product leaves the 64-bit range saturates; once the sequence stops changing (or
    // alternates), the loop ends early, so a huge power costs no more than the values can change.
    [[nodiscard]] static FixedPoint PowInt(FixedPoint value, int32_t power);

    constexpr auto operator<=>(const FixedPoint&) const = default;

    // Overflow wraps in two's complement (never undefined behaviour: values can come from peers).
    constexpr FixedPoint operator-() const { return FromRaw(Wrap(0 - static_cast<uint64_t>(RawValue))); }
    constexpr FixedPoint& operator+=(FixedPoint o) { return *this = *this + o; }
    constexpr FixedPoint& operator-=(FixedPoint o) { return *this = *this - o; }
    constexpr FixedPoint& operator*=(FixedPoint o) { return *this = *this * o; }
    constexpr FixedPoint& operator/=(FixedPoint o) { return *this = *this / o; }

    friend constexpr FixedPoint operator+(FixedPoint a, FixedPoint b) {
        return FromRaw(Wrap(static_cast<uint64_t>(a.RawValue) + static_cast<uint64_t>(b.RawValue)));
    }
    friend constexpr FixedPoint operator-(FixedPoint a, FixedPoint b) {
        return FromRaw(Wrap(static_cast<uint64_t>(a.RawValue) - static_cast<uint64_t>(b.RawValue)));
    }

    // (a*b)>>16 through 128 bits; the arithmetic shift floors.
    friend constexpr FixedPoint operator*(FixedPoint a, FixedPoint b) {
        return FromRaw(
            static_cast<int64_t>((static_cast<__int128>(a.RawValue) * b.RawValue) >> FractionBits));
    }
    // (a<<16)/b through 128 bits, truncated toward zero. Division by zero gives zero rather than a trap:
    // a peer's data must never be able to crash the simulation.
    friend constexpr FixedPoint operator/(FixedPoint a, FixedPoint b) {
        if (b.RawValue == 0) return FromRaw(0);
        // The same quotient by a 64-bit division when the shifted dividend fits in 64 bits.
        constexpr int64_t Fits = int64_t{1} << (63 - FractionBits);
        if (a.RawValue > -Fits && a.RawValue < Fits) return FromRaw((a.RawValue * (int64_t{1} << FractionBits)) / b.RawValue);
        return FromRaw(
            static_cast<int64_t>((static_cast<__int128>(a.RawValue) << FractionBits) / b.RawValue));
    }
    // Scaling by an integer works on the raw value.
    friend constexpr FixedPoint operator*(FixedPoint a, int64_t b) {
        return FromRaw(Wrap(static_cast<uint64_t>(a.RawValue) * static_cast<uint64_t>(b)));
    }
    friend constexpr FixedPoint operator*(int64_t a, FixedPoint b) { return b * a; }
    // Truncates toward zero; by zero gives zero; MinValue / -1 wraps to MinValue instead of trapping.
    friend constexpr FixedPoint operator/(FixedPoint a, int64_t b) {
        if (b == 0) return FromRaw(0);
        if (b == -1) return -a;
        return FromRaw(a.RawValue / b);
    }

private:
    static constexpr int64_t Wrap(uint64_t v) { return static_cast<int64_t>(v); }
    static constexpr int32_t SaturateInt32(__int128 v) {
        return v < INT32_MIN ? INT32_MIN : (v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v));
    }
};

// Test and log output: the raw value, which is what the simulation compares.
inline std::ostream& operator<<(std::ostream& os, FixedPoint f) {
    return os << "raw " << f.RawValue;
}

inline constexpr FixedPoint FixedPoint::Zero = FixedPoint::FromRaw(0);
inline constexpr FixedPoint FixedPoint::One = FixedPoint::FromRaw(FixedPoint::OneRaw);
inline constexpr FixedPoint FixedPoint::MinValue = FixedPoint::FromRaw(INT64_MIN);
inline constexpr FixedPoint FixedPoint::MaxValue = FixedPoint::FromRaw(INT64_MAX);
inline constexpr FixedPoint FixedPoint::Epsilon = FixedPoint::FromRaw(1);

}  // namespace Halvrek::SimKit
