#include "platform/simkit/FixedQuaternion.h"

#include <algorithm>

#include "platform/simkit/FixedMath.h"
#include "platform/simkit/WideDivide.h"

namespace Halvrek::SimKit {

namespace {

constexpr int Q = 30;  // fraction bits of the inner arithmetic
constexpr int64_t OneQ = int64_t{1} << Q;

using i128 = __int128;

// The truncating quotient as a 64-bit value: by a 64-bit division when both operands fit in 64 bits
// (the same quotient, much cheaper than the wide division), else by the wide one.
inline int64_t Quotient(__int128 n, __int128 d) {
    // A zero part (the X and Z of a turn about the vertical, the Y of a ground direction) needs no divide.
    if (n == 0) return 0;
    if (n == static_cast<int64_t>(n) && d == static_cast<int64_t>(d) && d != -1) return static_cast<int64_t>(n) / static_cast<int64_t>(d);
    return static_cast<int64_t>(Wide::Divide(n, d));
}

int64_t RoundShift(i128 v, int bits) {
    return static_cast<int64_t>((v + (static_cast<i128>(1) << (bits - 1))) >> bits);
}
int64_t QToRaw(int64_t v) {
    return RoundShift(v, Q - FixedPoint::FractionBits);
}
int64_t MulQ(int64_t a, int64_t b) {
    return RoundShift(static_cast<i128>(a) * b, Q);
}

// The smallest right shift that leaves every |v[i]| below 2^bits: the largest bit length less bits.
int ShiftBelow(const int64_t* v, int count, int bits) {
    int shift = 0;
    for (int i = 0; i < count; ++i) {
        const uint64_t m = v[i] < 0 ? 0 - static_cast<uint64_t>(v[i]) : static_cast<uint64_t>(v[i]);
        const int length = m == 0 ? 0 : 64 - __builtin_clzll(m);
        shift = length - bits > shift ? length - bits : shift;
    }
    return shift;
}

// A unit quaternion with Q30 components.
struct QuatQ {
    int64_t x, y, z, w;
};

FixedQuaternion ToFixed(const QuatQ& q) {
    return {FixedPoint::FromRaw(QToRaw(q.x)), FixedPoint::FromRaw(QToRaw(q.y)),
            FixedPoint::FromRaw(QToRaw(q.z)), FixedPoint::FromRaw(QToRaw(q.w))};
}

// A vector brought to unit length with Q30 components; false for the zero vector.
bool UnitQ(const FixedVector3& v, int64_t out[3]) {
    int64_t r[3] = {v.X.RawValue, v.Y.RawValue, v.Z.RawValue};
    // Keep each below 2^40 so the squares carry 32 extra bits.
    const int shift = ShiftBelow(r, 3, 40);
    for (int64_t& c : r) c >>= shift;
    // Along one axis (the default up, for one): the root of c * c is exactly |c| and the quotient is
    // exactly one, so the result is known without the root and the divisions.
    if ((r[0] != 0) + (r[1] != 0) + (r[2] != 0) == 1) {
        for (int i = 0; i < 3; ++i) out[i] = r[i] == 0 ? 0 : (r[i] > 0 ? OneQ : -OneQ);
        return true;
    }
    const unsigned __int128 sum = FixedMath::SumOfSquares(r, 3);
    if (sum == 0) return false;
    const auto lengthQ32 =
        static_cast<i128>(FixedMath::ISqrt(sum << 32));  // length with 16 more fraction bits
    for (int i = 0; i < 3; ++i)
        out[i] = Quotient(static_cast<i128>(r[i]) << (Q + 16), lengthQ32);
    return true;
}

void CrossQ(const int64_t a[3], const int64_t b[3], int64_t out[3]) {
    out[0] = RoundShift(static_cast<i128>(a[1]) * b[2] - static_cast<i128>(a[2]) * b[1], Q);
    out[1] = RoundShift(static_cast<i128>(a[2]) * b[0] - static_cast<i128>(a[0]) * b[2], Q);
    out[2] = RoundShift(static_cast<i128>(a[0]) * b[1] - static_cast<i128>(a[1]) * b[0], Q);
}

int64_t SqrtQ(int64_t v) {
    return v <= 0 ? 0 : static_cast<int64_t>(FixedMath::ISqrt(static_cast<unsigned __int128>(v) << Q));
}

// Rotation from an orthonormal basis (right, up, forward as rows), all Q30.
QuatQ FromBasis(const int64_t r[3], const int64_t u[3], const int64_t f[3]) {
    const int64_t m00 = r[0], m01 = r[1], m02 = r[2];
    const int64_t m10 = u[0], m11 = u[1], m12 = u[2];
    const int64_t m20 = f[0], m21 = f[1], m22 = f[2];
    const int64_t trace = m00 + m11 + m22;
    QuatQ q{};
    auto div = [](int64_t n, int64_t d) { return Quotient(static_cast<i128>(n) << Q, d); };
    if (trace > 0) {
        const int64_t s = SqrtQ(trace + OneQ) * 2;  // 4w
        q.w = s / 4;
        q.x = div(m12 - m21, s);
        q.y = div(m20 - m02, s);
        q.z = div(m01 - m10, s);
    } else if (m00 >= m11 && m00 >= m22) {
        const int64_t s = SqrtQ(OneQ + m00 - m11 - m22) * 2;  // 4x
        q.x = s / 4;
        q.y = div(m01 + m10, s);
        q.z = div(m02 + m20, s);
        q.w = div(m12 - m21, s);
    } else if (m11 > m22) {
        const int64_t s = SqrtQ(OneQ + m11 - m00 - m22) * 2;  // 4y
        q.x = div(m10 + m01, s);
        q.y = s / 4;
        q.z = div(m21 + m12, s);
        q.w = div(m20 - m02, s);
    } else {
        const int64_t s = SqrtQ(OneQ + m22 - m00 - m11) * 2;  // 4z
        q.x = div(m20 + m02, s);
        q.y = div(m21 + m12, s);
        q.z = s / 4;
        q.w = div(m01 - m10, s);
    }
    return q;
}

// Half-angle sine and cosine (Q30) of an angle in degrees.
void HalfSinCos(FixedPoint degrees, int64_t& s, int64_t& c) {
    // Half of the angle as a binary angle: a turn of the half angle is 720 degrees.
    constexpr int64_t Raw720 = int64_t{720} * FixedPoint::OneRaw;
    int64_t d = degrees.RawValue % Raw720;
    if (d < 0) d += Raw720;
    const auto half =
        static_cast<uint32_t>(static_cast<uint64_t>(((static_cast<i128>(d) << 16) + 360) / 720));
    FixedMath::SinCosBinary(half, s, c);
}

// Downscales the four components together so that products of them stay small.
void Shrink(int64_t r[4]) {
    FixedMath::ShrinkForProducts(r, 4);
}

// conj(a) * b from exact products of the raw components: its vector part v and scalar part s.
// |v| and s are sin and cos of half the angle between the rotations, in one common scale.
void RelativeParts(const FixedQuaternion& a, const FixedQuaternion& b, i128 v[3], i128& s) {
    int64_t qa[4] = {a.X.RawValue, a.Y.RawValue, a.Z.RawValue, a.W.RawValue};
    int64_t qb[4] = {b.X.RawValue, b.Y.RawValue, b.Z.RawValue, b.W.RawValue};
    Shrink(qa);
    Shrink(qb);
    const i128 ax = -static_cast<i128>(qa[0]), ay = -static_cast<i128>(qa[1]), az = -static_cast<i128>(qa[2]),
               aw = qa[3];
    const i128 bx = qb[0], by = qb[1], bz = qb[2], bw = qb[3];
    v[0] = aw * bx + ax * bw + ay * bz - az * by;
    v[1] = aw * by - ax * bz + ay * bw + az * bx;
    v[2] = aw * bz + ax * by - ay * bx + az * bw;
    s = aw * bw - ax * bx - ay * by - az * bz;
}

// Weights (Q30) of the two rotations at t for half-angle theta (binary angle).
void Blend(int64_t theta, FixedPoint t, int64_t& wa, int64_t& wb) {
    if (theta < (int64_t{1} << 20)) {
        // Within 0.09 degrees: a linear blend, normalised below, is closer than the sine ratios.
        const int64_t tq = t.RawValue << 14;
        wa = OneQ - tq;
        wb = tq;
    } else {
        int64_t sinT, cosT, s1, c1, s2, c2;
        FixedMath::SinCosBinary(static_cast<uint32_t>(theta), sinT, cosT);
        const i128 tRaw = t.RawValue;
        FixedMath::SinCosBinary(
            static_cast<uint32_t>(static_cast<uint64_t>(((FixedPoint::OneRaw - tRaw) * theta) >> 16)), s1,
            c1);
        FixedMath::SinCosBinary(static_cast<uint32_t>(static_cast<uint64_t>((tRaw * theta) >> 16)), s2, c2);
        wa = Quotient(static_cast<i128>(s1) << Q, sinT);
        wb = Quotient(static_cast<i128>(s2) << Q, sinT);
    }
}

// True only when Angle(a, b) is surely above zero and at most maxDegrees, told from bounds on the
// exact relative parts instead of the arc tangent: the half angle t = atan(y / x) (y = |v|, x = |s|)
// lies between y / (x + y) and y / x radians. Both ends keep a margin (1/256 degree) far above the
// arc tangent's error (a raw degree step), so the answer is that of the angle itself whenever it is
// given; near either end, or with parts too large for the products, it is not given (false).
bool WithinStep(const FixedQuaternion& a, const FixedQuaternion& b, FixedPoint maxDegrees) {
    constexpr int64_t Margin = FixedPoint::OneRaw / 256;
    constexpr i128 Limit = i128{1} << 40;
    if (maxDegrees.RawValue <= 2 * Margin) return false;
    i128 v[3], s;
    RelativeParts(a, b, v, s);
    if (s < 0) s = -s;
    if (s == 0 || s >= Limit) return false;
    unsigned __int128 sum = 0;
    for (const i128 c : v) {
        if (c >= Limit || c <= -Limit) return false;
        sum += static_cast<unsigned __int128>(c * c);
    }
    const auto y = static_cast<i128>(FixedMath::ISqrt(sum));  // floor: y <= |v| < y + 1
    // Angle >= 2 * (180 / pi) * y / (x + y) degrees > 114 * y / (x + y); wanted above 2 margins.
    if (i128{114} * FixedPoint::OneRaw * y < i128{2} * Margin * (s + y)) return false;
    // Angle <= 2 * (180 / pi) * (y + 1) / x degrees, pi taken low (3.14159): wanted within the step
    // less a margin, with the step capped so the product stays small (a smaller step only refuses more).
    const i128 step = std::min<int64_t>(maxDegrees.RawValue, int64_t{1} << 40) - Margin;
    return (y + 1) * 360 * FixedPoint::OneRaw * 100000 <= i128{314159} * step * s;
}

}  // namespace

FixedQuaternion FixedQuaternion::Euler(FixedPoint x, FixedPoint y, FixedPoint z) {
    int64_t sx, cx, sy, cy, sz, cz;
    HalfSinCos(x, sx, cx);
    HalfSinCos(y, sy, cy);
    HalfSinCos(z, sz, cz);
    // qY * qX * qZ
    auto t = [](int64_t a, int64_t b, int64_t c) { return static_cast<i128>(a) * b * c; };
    constexpr int Shift = 2 * Q + (Q - FixedPoint::FractionBits);
    return {FixedPoint::FromRaw(RoundShift(t(cy, sx, cz) + t(sy, cx, sz), Shift)),
            FixedPoint::FromRaw(RoundShift(t(sy, cx, cz) - t(cy, sx, sz), Shift)),
            FixedPoint::FromRaw(RoundShift(t(cy, cx, sz) - t(sy, sx, cz), Shift)),
            FixedPoint::FromRaw(RoundShift(t(cy, cx, cz) + t(sy, sx, sz), Shift))};
}

FixedQuaternion FixedQuaternion::AngleAxis(FixedPoint degrees, FixedVector3 axis) {
    int64_t a[3];
    if (!UnitQ(axis, a)) return Identity;
    int64_t s, c;
    HalfSinCos(degrees, s, c);
    return ToFixed({MulQ(a[0], s), MulQ(a[1], s), MulQ(a[2], s), c});
}

FixedQuaternion FixedQuaternion::LookRotation(FixedVector3 forward, FixedVector3 up) {
    int64_t f[3], u[3], r[3], upQ[3];
    if (!UnitQ(forward, f)) return Identity;
    bool haveUp = UnitQ(up, upQ);
    bool haveRight = false;
    if (haveUp) {
        int64_t c[3];
        CrossQ(upQ, f, c);
        haveRight =
            UnitQ({FixedPoint::FromRaw(c[0]), FixedPoint::FromRaw(c[1]), FixedPoint::FromRaw(c[2])}, r);
    }
    if (!haveRight) {
        // up is zero or parallel to forward: take +X, made perpendicular to forward, as the right.
        const int64_t d = f[0];  // (1, 0, 0) . f
        int64_t c[3] = {OneQ - MulQ(d, f[0]), -MulQ(d, f[1]), -MulQ(d, f[2])};
        if (!UnitQ({FixedPoint::FromRaw(c[0]), FixedPoint::FromRaw(c[1]), FixedPoint::FromRaw(c[2])}, r)) {
            const int64_t e = f[2];  // forward is along X: use +Z instead
            int64_t k[3] = {-MulQ(e, f[0]), -MulQ(e, f[1]), OneQ - MulQ(e, f[2])};
            UnitQ({FixedPoint::FromRaw(k[0]), FixedPoint::FromRaw(k[1]), FixedPoint::FromRaw(k[2])}, r);
        }
    }
    CrossQ(f, r, u);
    return ToFixed(FromBasis(r, u, f));
}

FixedVector3 FixedQuaternion::ToEuler() const {
    int64_t q[4] = {X.RawValue, Y.RawValue, Z.RawValue, W.RawValue};
    // Keep every component below 2^24: the rotation matrix terms below then fit with room to spare.
    const int shift = ShiftBelow(q, 4, 24);
    for (int64_t& c : q) c >>= shift;
    const i128 x = q[0], y = q[1], z = q[2], w = q[3];
    const i128 n = x * x + y * y + z * z + w * w;
    if (n == 0) return FixedVector3::Zero;
    // Rotation matrix terms, scaled by the squared length n (so the quaternion need not be unit).
    const i128 r10 = 2 * (x * y + w * z);
    const i128 r11 = n - 2 * (x * x + z * z);
    const i128 r12 = 2 * (y * z - w * x);
    const i128 r02 = 2 * (x * z + w * y);
    const i128 r22 = n - 2 * (x * x + y * y);
    const i128 r00 = n - 2 * (y * y + z * z);
    const i128 r20 = 2 * (x * z - w * y);
    const auto cosX =
        static_cast<i128>(FixedMath::ISqrt(static_cast<unsigned __int128>(r10 * r10 + r11 * r11)));
    int64_t ax = FixedMath::Atan2Binary(-r12, cosX);
    int64_t ay, az;
    // Looking straight up or down (cos X below 2^-20): Y and Z turn about the same axis; put it all in Y.
    if ((cosX << 20) < n) {
        ay = FixedMath::Atan2Binary(-r20, r00);
        az = 0;
    } else {
        ay = FixedMath::Atan2Binary(r02, r22);
        az = FixedMath::Atan2Binary(r10, r11);
    }
    return {FixedMath::Repeat360(FixedMath::BinaryToDegrees(ax)),
            FixedMath::Repeat360(FixedMath::BinaryToDegrees(ay)),
            FixedMath::Repeat360(FixedMath::BinaryToDegrees(az))};
}

FixedPoint FixedQuaternion::Dot(FixedQuaternion a, FixedQuaternion b) {
    const i128 s =
        static_cast<i128>(a.X.RawValue) * b.X.RawValue + static_cast<i128>(a.Y.RawValue) * b.Y.RawValue +
        static_cast<i128>(a.Z.RawValue) * b.Z.RawValue + static_cast<i128>(a.W.RawValue) * b.W.RawValue;
    return FixedPoint::FromRaw(static_cast<int64_t>(s >> FixedPoint::FractionBits));
}

FixedQuaternion FixedQuaternion::Normalized() const {
    int64_t r[4] = {X.RawValue, Y.RawValue, Z.RawValue, W.RawValue};
    Shrink(r);
    if (!FixedMath::NormalizeRaw(r, 4)) return Identity;
    return {FixedPoint::FromRaw(r[0]), FixedPoint::FromRaw(r[1]), FixedPoint::FromRaw(r[2]),
            FixedPoint::FromRaw(r[3])};
}

FixedQuaternion FixedQuaternion::Inverse() const {
    int64_t r[4] = {X.RawValue, Y.RawValue, Z.RawValue, W.RawValue};
    Shrink(r);
    if (r[0] != X.RawValue || r[1] != Y.RawValue || r[2] != Z.RawValue || r[3] != W.RawValue) {
        // Components of 2^61 raw or more: every component of the inverse is below the raw step.
        return {FixedPoint::Zero, FixedPoint::Zero, FixedPoint::Zero, FixedPoint::Zero};
    }
    const auto n = static_cast<i128>(FixedMath::SumOfSquares(r, 4));  // squared length, 32 fraction bits
    if (n == 0) return Identity;
    auto inv = [&](int64_t c) {
        return FixedPoint::FromRaw(static_cast<int64_t>((static_cast<i128>(c) << 32) / n));
    };
    return {inv(-r[0]), inv(-r[1]), inv(-r[2]), inv(r[3])};
}

FixedQuaternion operator*(FixedQuaternion a, FixedQuaternion b) {
    auto p = [](FixedPoint u, FixedPoint v) { return static_cast<i128>(u.RawValue) * v.RawValue; };
    auto out = [](i128 s) {
        return FixedPoint::FromRaw(static_cast<int64_t>(s >> FixedPoint::FractionBits));
    };
    return {out(p(a.W, b.X) + p(a.X, b.W) + p(a.Y, b.Z) - p(a.Z, b.Y)),
            out(p(a.W, b.Y) - p(a.X, b.Z) + p(a.Y, b.W) + p(a.Z, b.X)),
            out(p(a.W, b.Z) + p(a.X, b.Y) - p(a.Y, b.X) + p(a.Z, b.W)),
            out(p(a.W, b.W) - p(a.X, b.X) - p(a.Y, b.Y) - p(a.Z, b.Z))};
}

FixedVector3 operator*(FixedQuaternion q, FixedVector3 v) {
    // q v q* / |q|^2 through the rotation matrix scaled by the squared length n, so that a quaternion a raw
    // step off unit length still rotates without stretching; one rounded division per component.
    int64_t c[4] = {q.X.RawValue, q.Y.RawValue, q.Z.RawValue, q.W.RawValue};
    const int shift = ShiftBelow(c, 4, 24);
    for (int64_t& k : c) k >>= shift;
    const i128 x = c[0], y = c[1], z = c[2], w = c[3];
    const i128 n = x * x + y * y + z * z + w * w;
    if (n == 0) return v;
    const i128 m00 = n - 2 * (y * y + z * z), m01 = 2 * (x * y - w * z), m02 = 2 * (x * z + w * y);
    const i128 m10 = 2 * (x * y + w * z), m11 = n - 2 * (x * x + z * z), m12 = 2 * (y * z - w * x);
    const i128 m20 = 2 * (x * z - w * y), m21 = 2 * (y * z + w * x), m22 = n - 2 * (x * x + y * y);
    // Entries are below 2^51 and the vector below 2^63: each sum stays below 2^116.
    const i128 vx = v.X.RawValue, vy = v.Y.RawValue, vz = v.Z.RawValue;
    auto out = [&](i128 s) {
        if (s == 0) return FixedPoint::Zero;  // n / 2 < n: the rounded quotient is zero
        return FixedPoint::FromRaw(static_cast<int64_t>(s >= 0 ? Wide::Divide(s + n / 2, n) : -Wide::Divide(-s + n / 2, n)));
    };
    return {out(m00 * vx + m01 * vy + m02 * vz), out(m10 * vx + m11 * vy + m12 * vz),
            out(m20 * vx + m21 * vy + m22 * vz)};
}

FixedQuaternion FixedQuaternion::Slerp(FixedQuaternion a, FixedQuaternion b, FixedPoint t) {
    return SlerpUnclamped(a, b, FixedMath::Clamp01(t));
}

namespace {

// The sign of dot(a.Normalized(), nb) told without normalising a, when the bounds decide it: with
// |a|, |nb| components below 2^20 the normalised components are a * 2^32 / L less under one each
// (L = floor(sqrt(|a|^2 * 2^32)), truncation), so that dot is 2^32 / L * D less under B = sum |nb|
// (D the exact dot of a and nb), and has D's sign whenever 2^32 * |D| >= B * L, which
// 2^32 * D^2 >= B^2 * |a|^2 implies. False when not decided (the caller normalises a).
bool NormalizedDotSign(const FixedQuaternion& a, const FixedQuaternion& nb, int64_t& sign) {
    constexpr int64_t Small = int64_t{1} << 20;
    const int64_t qa[4] = {a.X.RawValue, a.Y.RawValue, a.Z.RawValue, a.W.RawValue};
    const int64_t qb[4] = {nb.X.RawValue, nb.Y.RawValue, nb.Z.RawValue, nb.W.RawValue};
    i128 d = 0;
    int64_t bound = 0;
    uint64_t lengthA = 0;
    for (int i = 0; i < 4; ++i) {
        if (qa[i] <= -Small || qa[i] >= Small || qb[i] <= -Small || qb[i] >= Small) return false;
        d += static_cast<i128>(qa[i]) * qb[i];
        bound += qb[i] < 0 ? -qb[i] : qb[i];
        lengthA += static_cast<uint64_t>(qa[i] * qa[i]);
    }
    if (lengthA == 0 || d == 0) return false;  // a normalises to the identity; or no sign to tell
    const auto d2 = static_cast<unsigned __int128>(d * d);
    if ((d2 << 32) < static_cast<unsigned __int128>(static_cast<i128>(bound) * bound) * lengthA) return false;
    sign = d < 0 ? -1 : 1;
    return true;
}

}  // namespace

FixedQuaternion FixedQuaternion::SlerpUnclamped(FixedQuaternion a, FixedQuaternion b, FixedPoint t) {
    const FixedQuaternion nb = b.Normalized();
    // At t = 1 the blend below weighs a with 0 and b with exactly one (sign * 2^30): the result is
    // sign * nb normalised, and a counts only for the sign of the dot of the two normalised rotations.
    if (int64_t sign = 1; t.RawValue == FixedPoint::OneRaw && NormalizedDotSign(a, nb, sign)) {
        return FixedQuaternion{FixedPoint::FromRaw(sign * nb.X.RawValue), FixedPoint::FromRaw(sign * nb.Y.RawValue),
                               FixedPoint::FromRaw(sign * nb.Z.RawValue), FixedPoint::FromRaw(sign * nb.W.RawValue)}
            .Normalized();
    }
    const FixedQuaternion na = a.Normalized();
    i128 v[3], s;
    RelativeParts(na, nb, v, s);
    const int64_t sign =
        s < 0 ? -1 : 1;  // the shorter arc: blend with -b when the rotations are over half a turn apart
    int64_t wa, wb;
    // At t = 1 both blends below weigh a with exactly 0 and b with exactly 1 (sin 0 = 0, and
    // sin(theta) / sin(theta)): no angle is needed. Turning toward a rotation within one step's reach
    // lands here.
    if (t.RawValue == FixedPoint::OneRaw) {
        wa = 0;
        wb = OneQ;
    } else {
        // theta: half the angle between the rotations, from the exact sine and cosine parts.
        unsigned __int128 sum = 0;  // na and nb are unit, so every part is near 2^32 at most
        for (const i128 c : v) sum += static_cast<unsigned __int128>(c * c);
        const int64_t theta = FixedMath::Atan2Binary(static_cast<i128>(FixedMath::ISqrt(sum)), s < 0 ? -s : s);
        Blend(theta, t, wa, wb);
    }
    wb *= sign;
    const int64_t qa[4] = {na.X.RawValue, na.Y.RawValue, na.Z.RawValue, na.W.RawValue};
    const int64_t qb[4] = {nb.X.RawValue, nb.Y.RawValue, nb.Z.RawValue, nb.W.RawValue};
    int64_t r[4];
    // Components are Q16, weights Q30: the sum is Q46.
    for (int i = 0; i < 4; ++i)
        r[i] = RoundShift(static_cast<i128>(qa[i]) * wa + static_cast<i128>(qb[i]) * wb, Q);
    return FixedQuaternion{FixedPoint::FromRaw(r[0]), FixedPoint::FromRaw(r[1]), FixedPoint::FromRaw(r[2]),
                           FixedPoint::FromRaw(r[3])}
        .Normalized();
}

FixedPoint FixedQuaternion::Angle(FixedQuaternion a, FixedQuaternion b) {
    // angle = 2 * atan2(|v|, |s|) of the relative rotation.
    i128 v[3], s;
    RelativeParts(a, b, v, s);
    return FixedMath::AngleDegreesWide(v, 3, s < 0 ? -s : s) * int64_t{2};
}

FixedQuaternion FixedQuaternion::RotateTowards(FixedQuaternion from, FixedQuaternion to,
                                               FixedPoint maxDegreesDelta) {
    // Equal rotations are 0 degrees apart (the relative vector part is exactly zero): no angle needed.
    if (from == to) return to;
    if (WithinStep(from, to, maxDegreesDelta)) return SlerpUnclamped(from, to, FixedPoint::One);
    const FixedPoint angle = Angle(from, to);
    if (angle.RawValue == 0) return to;
    return SlerpUnclamped(from, to, FixedMath::Min(FixedPoint::One, maxDegreesDelta / angle));
}

}  // namespace Halvrek::SimKit
