#pragma once
// A 3-component FixedPoint vector. Battle positions lie on the X/Z ground plane with Y up;
// forward is +Z and right is +X.
#include "platform/simkit/FixedMath.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector2.h"

namespace Halvrek::SimKit {

struct FixedVector3 {
    FixedPoint X;
    FixedPoint Y;
    FixedPoint Z;

    constexpr FixedVector3() = default;
    constexpr FixedVector3(FixedPoint x, FixedPoint y, FixedPoint z) : X(x), Y(y), Z(z) {}

    static const FixedVector3 Zero;
    static const FixedVector3 One;
    static const FixedVector3 Up;
    static const FixedVector3 Forward;
    static const FixedVector3 Right;

    constexpr bool operator==(const FixedVector3&) const = default;

    constexpr FixedVector3 operator-() const { return {-X, -Y, -Z}; }
    friend constexpr FixedVector3 operator+(FixedVector3 a, FixedVector3 b) {
        return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
    }
    friend constexpr FixedVector3 operator-(FixedVector3 a, FixedVector3 b) {
        return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
    }
    friend constexpr FixedVector3 operator*(FixedVector3 a, FixedPoint s) {
        return {a.X * s, a.Y * s, a.Z * s};
    }
    friend constexpr FixedVector3 operator*(FixedPoint s, FixedVector3 a) {
        return {a.X * s, a.Y * s, a.Z * s};
    }
    friend constexpr FixedVector3 operator/(FixedVector3 a, FixedPoint s) {
        return {a.X / s, a.Y / s, a.Z / s};
    }
    // Integer scaling works on the raw values (division truncates toward zero, by zero gives zero).
    friend constexpr FixedVector3 operator*(FixedVector3 a, int64_t s) { return {a.X * s, a.Y * s, a.Z * s}; }
    friend constexpr FixedVector3 operator/(FixedVector3 a, int64_t s) { return {a.X / s, a.Y / s, a.Z / s}; }
    constexpr FixedVector3& operator+=(FixedVector3 o) { return *this = *this + o; }
    constexpr FixedVector3& operator-=(FixedVector3 o) { return *this = *this - o; }
    constexpr FixedVector3& operator*=(FixedPoint s) { return *this = *this * s; }
    constexpr FixedVector3& operator/=(FixedPoint s) { return *this = *this / s; }

    // The ground-plane part (X, Z) as a 2D vector.
    [[nodiscard]] constexpr FixedVector2 XZ() const { return {X, Z}; }

    // Dot and cross are summed exactly in 128 bits, then shifted once (floor).
    [[nodiscard]] static constexpr FixedPoint Dot(FixedVector3 a, FixedVector3 b) {
        const __int128 s = static_cast<__int128>(a.X.RawValue) * b.X.RawValue +
                           static_cast<__int128>(a.Y.RawValue) * b.Y.RawValue +
                           static_cast<__int128>(a.Z.RawValue) * b.Z.RawValue;
        return FixedPoint::FromRaw(static_cast<int64_t>(s >> FixedPoint::FractionBits));
    }
    // a x b = (a.y*b.z - a.z*b.y, a.z*b.x - a.x*b.z, a.x*b.y - a.y*b.x).
    [[nodiscard]] static constexpr FixedVector3 Cross(FixedVector3 a, FixedVector3 b) {
        auto term = [](FixedPoint p, FixedPoint q, FixedPoint r, FixedPoint s) {
            const __int128 v = static_cast<__int128>(p.RawValue) * q.RawValue -
                               static_cast<__int128>(r.RawValue) * s.RawValue;
            return FixedPoint::FromRaw(static_cast<int64_t>(v >> FixedPoint::FractionBits));
        };
        return {term(a.Y, b.Z, a.Z, b.Y), term(a.Z, b.X, a.X, b.Z), term(a.X, b.Y, a.Y, b.X)};
    }

    // The unsigned angle between a and b in degrees (0 to 180), from atan2(|a x b|, a . b) on the exact
    // products; 0 when either is zero.
    [[nodiscard]] static FixedPoint Angle(FixedVector3 a, FixedVector3 b) {
        int64_t u[3] = {a.X.RawValue, a.Y.RawValue, a.Z.RawValue};
        int64_t v[3] = {b.X.RawValue, b.Y.RawValue, b.Z.RawValue};
        FixedMath::ShrinkForProducts(u, 3);
        FixedMath::ShrinkForProducts(v, 3);
        auto p = [](int64_t x, int64_t y) { return static_cast<__int128>(x) * y; };
        const __int128 cross[3] = {p(u[1], v[2]) - p(u[2], v[1]), p(u[2], v[0]) - p(u[0], v[2]),
                                   p(u[0], v[1]) - p(u[1], v[0])};
        return FixedMath::AngleDegreesWide(cross, 3, p(u[0], v[0]) + p(u[1], v[1]) + p(u[2], v[2]));
    }

    [[nodiscard]] FixedPoint SqrMagnitude() const {
        const int64_t r[3] = {X.RawValue, Y.RawValue, Z.RawValue};
        return FixedMath::SquaredLengthOfSquares(FixedMath::SumOfSquares(r, 3));
    }
    // floor of the exact length.
    [[nodiscard]] FixedPoint Magnitude() const {
        const int64_t r[3] = {X.RawValue, Y.RawValue, Z.RawValue};
        return FixedMath::LengthOfSquares(FixedMath::SumOfSquares(r, 3));
    }
    // Unit vector in the same direction; the zero vector stays zero.
    [[nodiscard]] FixedVector3 Normalized() const {
        int64_t r[3] = {X.RawValue, Y.RawValue, Z.RawValue};
        FixedMath::NormalizeRaw(r, 3);
        return {FixedPoint::FromRaw(r[0]), FixedPoint::FromRaw(r[1]), FixedPoint::FromRaw(r[2])};
    }
    void Normalize() { *this = Normalized(); }

    [[nodiscard]] static FixedPoint Distance(FixedVector3 a, FixedVector3 b) { return (a - b).Magnitude(); }
    [[nodiscard]] static FixedPoint DistanceSquared(FixedVector3 a, FixedVector3 b) {
        return (a - b).SqrMagnitude();
    }
    // Distance on the ground plane: X and Z only.
    [[nodiscard]] static FixedPoint GroundDistance(FixedVector3 a, FixedVector3 b) {
        return FixedVector2::Distance(a.XZ(), b.XZ());
    }

    [[nodiscard]] static bool GroundDistanceLess(FixedVector3 a, FixedVector3 b, FixedPoint bound) {
        return FixedVector2::DistanceLess(a.XZ(), b.XZ(), bound);
    }
    [[nodiscard]] static bool GroundDistanceAtMost(FixedVector3 a, FixedVector3 b, FixedPoint bound) {
        return FixedVector2::DistanceAtMost(a.XZ(), b.XZ(), bound);
    }

    // Steps from current toward target by at most maxDistanceDelta; reaching or passing target gives target.
    [[nodiscard]] static FixedVector3 MoveTowards(FixedVector3 current, FixedVector3 target,
                                                  FixedPoint maxDistanceDelta) {
        const FixedVector3 delta = target - current;
        const FixedPoint distance = delta.Magnitude();
        if (distance.RawValue == 0 || distance <= maxDistanceDelta) return target;
        auto step = [&](FixedPoint d) {
            return FixedPoint::FromRaw(static_cast<int64_t>(static_cast<__int128>(d.RawValue) *
                                                            maxDistanceDelta.RawValue / distance.RawValue));
        };
        return {current.X + step(delta.X), current.Y + step(delta.Y), current.Z + step(delta.Z)};
    }

    [[nodiscard]] static constexpr FixedVector3 Lerp(FixedVector3 a, FixedVector3 b, FixedPoint t) {
        t = FixedMath::Clamp01(t);
        return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t, a.Z + (b.Z - a.Z) * t};
    }
};

inline std::ostream& operator<<(std::ostream& os, FixedVector3 v) {
    return os << "raw (" << v.X.RawValue << ", " << v.Y.RawValue << ", " << v.Z.RawValue << ")";
}

inline constexpr FixedVector3 FixedVector3::Zero{};
inline constexpr FixedVector3 FixedVector3::One{FixedPoint::One, FixedPoint::One, FixedPoint::One};
inline constexpr FixedVector3 FixedVector3::Up{FixedPoint::Zero, FixedPoint::One, FixedPoint::Zero};
inline constexpr FixedVector3 FixedVector3::Forward{FixedPoint::Zero, FixedPoint::Zero, FixedPoint::One};
inline constexpr FixedVector3 FixedVector3::Right{FixedPoint::One, FixedPoint::Zero, FixedPoint::Zero};

}  // namespace Halvrek::SimKit
