#pragma once
// A 2-component FixedPoint vector. On the battlefield it is the ground plane: X is X, Y stands for Z.
#include "platform/simkit/FixedMath.h"
#include "platform/simkit/FixedPoint.h"

namespace Halvrek::SimKit {

struct FixedVector2 {
    FixedPoint X;
    FixedPoint Y;

    constexpr FixedVector2() = default;
    constexpr FixedVector2(FixedPoint x, FixedPoint y) : X(x), Y(y) {}

    static const FixedVector2 Zero;
    static const FixedVector2 One;

    constexpr bool operator==(const FixedVector2&) const = default;

    constexpr FixedVector2 operator-() const { return {-X, -Y}; }
    friend constexpr FixedVector2 operator+(FixedVector2 a, FixedVector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr FixedVector2 operator-(FixedVector2 a, FixedVector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr FixedVector2 operator*(FixedVector2 a, FixedPoint s) { return {a.X * s, a.Y * s}; }
    friend constexpr FixedVector2 operator*(FixedPoint s, FixedVector2 a) { return {a.X * s, a.Y * s}; }
    friend constexpr FixedVector2 operator/(FixedVector2 a, FixedPoint s) { return {a.X / s, a.Y / s}; }
    // Integer scaling works on the raw values (division truncates toward zero, by zero gives zero).
    friend constexpr FixedVector2 operator*(FixedVector2 a, int64_t s) { return {a.X * s, a.Y * s}; }
    friend constexpr FixedVector2 operator/(FixedVector2 a, int64_t s) { return {a.X / s, a.Y / s}; }
    constexpr FixedVector2& operator+=(FixedVector2 o) { return *this = *this + o; }
    constexpr FixedVector2& operator-=(FixedVector2 o) { return *this = *this - o; }
    constexpr FixedVector2& operator*=(FixedPoint s) { return *this = *this * s; }
    constexpr FixedVector2& operator/=(FixedPoint s) { return *this = *this / s; }

    // Dot and cross are summed exactly in 128 bits, then shifted once (floor).
    [[nodiscard]] static constexpr FixedPoint Dot(FixedVector2 a, FixedVector2 b) {
        const __int128 s = static_cast<__int128>(a.X.RawValue) * b.X.RawValue +
                           static_cast<__int128>(a.Y.RawValue) * b.Y.RawValue;
        return FixedPoint::FromRaw(static_cast<int64_t>(s >> FixedPoint::FractionBits));
    }
    // The Z of the 3D cross product (a.x*b.y - a.y*b.x): positive when b lies counter-clockwise of a.
    [[nodiscard]] static constexpr FixedPoint Cross(FixedVector2 a, FixedVector2 b) {
        const __int128 s = static_cast<__int128>(a.X.RawValue) * b.Y.RawValue -
                           static_cast<__int128>(a.Y.RawValue) * b.X.RawValue;
        return FixedPoint::FromRaw(static_cast<int64_t>(s >> FixedPoint::FractionBits));
    }

    // The unsigned angle between a and b in degrees (0 to 180); 0 when either is zero.
    [[nodiscard]] static FixedPoint Angle(FixedVector2 a, FixedVector2 b) {
        int64_t u[2] = {a.X.RawValue, a.Y.RawValue};
        int64_t v[2] = {b.X.RawValue, b.Y.RawValue};
        FixedMath::ShrinkForProducts(u, 2);
        FixedMath::ShrinkForProducts(v, 2);
        auto p = [](int64_t x, int64_t y) { return static_cast<__int128>(x) * y; };
        const __int128 cross[1] = {p(u[0], v[1]) - p(u[1], v[0])};
        return FixedMath::AngleDegreesWide(cross, 1, p(u[0], v[0]) + p(u[1], v[1]));
    }

    [[nodiscard]] FixedPoint SqrMagnitude() const {
        const int64_t r[2] = {X.RawValue, Y.RawValue};
        return FixedMath::SquaredLengthOfSquares(FixedMath::SumOfSquares(r, 2));
    }
    // floor of the exact length.
    [[nodiscard]] FixedPoint Magnitude() const {
        const int64_t r[2] = {X.RawValue, Y.RawValue};
        return FixedMath::LengthOfSquares(FixedMath::SumOfSquares(r, 2));
    }
    // Unit vector in the same direction; the zero vector stays zero.
    [[nodiscard]] FixedVector2 Normalized() const {
        int64_t r[2] = {X.RawValue, Y.RawValue};
        FixedMath::NormalizeRaw(r, 2);
        return {FixedPoint::FromRaw(r[0]), FixedPoint::FromRaw(r[1])};
    }
    void Normalize() { *this = Normalized(); }

    [[nodiscard]] static FixedPoint Distance(FixedVector2 a, FixedVector2 b) { return (a - b).Magnitude(); }
    [[nodiscard]] static FixedPoint DistanceSquared(FixedVector2 a, FixedVector2 b) {
        return (a - b).SqrMagnitude();
    }

    // Distance(a, b) < bound, and Distance(a, b) <= bound, without the square root: the floor of
    // sqrt(s) is below b exactly when s < b * b.
    [[nodiscard]] static bool DistanceLess(FixedVector2 a, FixedVector2 b, FixedPoint bound) {
        if (bound.RawValue <= 0) return false;
        const FixedVector2 d = a - b;
        const int64_t r[2] = {d.X.RawValue, d.Y.RawValue};
        const auto limit = static_cast<unsigned __int128>(bound.RawValue);
        return FixedMath::SumOfSquares(r, 2) < limit * limit;
    }
    [[nodiscard]] static bool DistanceAtMost(FixedVector2 a, FixedVector2 b, FixedPoint bound) {
        if (bound.RawValue < 0) return false;
        const FixedVector2 d = a - b;
        const int64_t r[2] = {d.X.RawValue, d.Y.RawValue};
        const auto limit = static_cast<unsigned __int128>(bound.RawValue) + 1;
        return FixedMath::SumOfSquares(r, 2) < limit * limit;
    }

    // Steps from current toward target by at most maxDistanceDelta; reaching or passing target gives target.
    [[nodiscard]] static FixedVector2 MoveTowards(FixedVector2 current, FixedVector2 target,
                                                  FixedPoint maxDistanceDelta) {
        const FixedVector2 delta = target - current;
        const FixedPoint distance = delta.Magnitude();
        if (distance.RawValue == 0 || distance <= maxDistanceDelta) return target;
        auto step = [&](FixedPoint d) {
            return FixedPoint::FromRaw(static_cast<int64_t>(static_cast<__int128>(d.RawValue) *
                                                            maxDistanceDelta.RawValue / distance.RawValue));
        };
        return {current.X + step(delta.X), current.Y + step(delta.Y)};
    }

    [[nodiscard]] static constexpr FixedVector2 Lerp(FixedVector2 a, FixedVector2 b, FixedPoint t) {
        t = FixedMath::Clamp01(t);
        return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
    }
};

inline std::ostream& operator<<(std::ostream& os, FixedVector2 v) {
    return os << "raw (" << v.X.RawValue << ", " << v.Y.RawValue << ")";
}

inline constexpr FixedVector2 FixedVector2::Zero{};
inline constexpr FixedVector2 FixedVector2::One{FixedPoint::One, FixedPoint::One};

}  // namespace Halvrek::SimKit
