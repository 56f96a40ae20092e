/*
 * Answers segment and sphere queries against three shapes using integers. The public functions
 * clamp coordinates and radii to the map range, then choose the test by shape. That bound keeps
 * differences within 2^37 raw and products of three of them within 128 bits, so the helpers rely
 * on input that has passed through ToR and Len. The cast helpers carry a hit as numerator and
 * denominator and leave the division to Fraction.
 */
#include "platform/simkit/nav/SimPhysicsGeometry.h"

#include <algorithm>
#include <utility>

#include "platform/simkit/nav/NavMath.h"

namespace Halvrek::SimKit {

using NavMath::i128;

namespace {

struct R3 {
    int64_t x = 0, y = 0, z = 0;
};
struct W3 {  // wide vector (products of raw values)
    i128 x = 0, y = 0, z = 0;
};

// Coordinates are kept within the map range first: positions of entities are not checked elsewhere.
R3 ToR(const FixedVector3& v) {
    using NavMath::Bound;
    constexpr int64_t L = NavMath::ShapeLimitRaw;
    return {Bound(v.X.RawValue, L), Bound(v.Y.RawValue, L), Bound(v.Z.RawValue, L)};
}
int64_t Len(FixedPoint r) { return std::clamp<int64_t>(r.RawValue, 0, NavMath::ShapeLimitRaw); }
R3 Sub(R3 a, R3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
i128 Dot(R3 a, R3 b) { return i128{a.x} * b.x + i128{a.y} * b.y + i128{a.z} * b.z; }
i128 Dot(const W3& a, R3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
W3 Cross(R3 a, R3 b) {
    return {i128{a.y} * b.z - i128{a.z} * b.y, i128{a.z} * b.x - i128{a.x} * b.z, i128{a.x} * b.y - i128{a.y} * b.x};
}
i128 Abs(i128 v) { return v < 0 ? -v : v; }

// num / den as a fraction in units of 2^-32 (den != 0); both are scaled down together first, so the
// shift cannot overflow.
int64_t Fraction(i128 num, i128 den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // Below 2^90, the shift by 32 stays under 2^122. The callers pass 0 <= num <= den, so den
    // cannot be halved down to 0 and the result lies in 0..2^32; 1/4 gives 2^30.
    constexpr i128 Limit = i128{1} << 90;
    while (Abs(num) >= Limit || den >= Limit) {
        num >>= 1;
        den >>= 1;
    }
    if (den == 0) return 0;
    return static_cast<int64_t>((num << 32) / den);
}

bool Less(i128 n1, i128 d1, i128 n2, i128 d2) { return n1 * d2 < n2 * d1; }  // positive dens, small values

// Solves a*t^2 + 2*b*t + k = 0 for the smaller root, t being the share of the segment. On one
// axis, start -5, centre 0, r 1 and d 10 give a 100, b -50 and k 24; disc is 100 and t is (50 -
// 10) / 100 = 0.4, the point -1.
std::optional<int64_t> CastSphere(R3 s, R3 d, R3 c, int64_t r) {
    const R3 m = Sub(s, c);
    // The quadratic in raw-squared units; when that could overflow b^2 (long segments, far spheres),
    // in FixedPoint precision (shifted by 16) instead.
    i128 a = Dot(d, d), b = Dot(d, m), k = Dot(m, m) - i128{r} * r;
    // Below 2^61, b * b and a * k stay under 2^122. All three values shift together, so the roots
    // barely change.
    constexpr i128 Exact = i128{1} << 61;
    if (a >= Exact || Abs(b) >= Exact || Abs(k) >= Exact) {
        a >>= 16;
        b >>= 16;
        k >>= 16;
    }
    if (k <= 0) return 0;  // starts inside or on the surface
    if (a == 0 || b >= 0) return std::nullopt;  // no length, or moving away
    const i128 disc = b * b - a * k;
    if (disc < 0) return std::nullopt;
    const i128 num = -b - NavMath::ISqrt(disc);
    if (num < 0 || num > a) return std::nullopt;
    return Fraction(num, a);
}

// Narrows the interval 0..1 axis by axis: enter can rise, exit can fall, and exit below enter is a
// miss. Equal values still hit, so grazing an edge counts. For a box from 2 to 4, start 10 and d
// -10 give n1 -8 and n2 -6; negated and swapped they are 6 and 8, so the segment enters at 0.6,
// the point 4.
std::optional<int64_t> CastBox(R3 s, R3 d, R3 c, R3 h) {
    i128 enterN = 0, enterD = 1, exitN = 1, exitD = 1;
    const int64_t sv[3] = {s.x, s.y, s.z}, dv[3] = {d.x, d.y, d.z}, lo[3] = {c.x - h.x, c.y - h.y, c.z - h.z},
                  hi[3] = {c.x + h.x, c.y + h.y, c.z + h.z};
    for (int i = 0; i < 3; ++i) {
        if (dv[i] == 0) {
            if (sv[i] < lo[i] || sv[i] > hi[i]) return std::nullopt;
            continue;
        }
        i128 n1 = i128{lo[i]} - sv[i], n2 = i128{hi[i]} - sv[i], den = dv[i];
        if (den < 0) {
            n1 = -n1;
            n2 = -n2;
            den = -den;
            std::swap(n1, n2);
        }
        if (Less(enterN, enterD, n1, den)) {
            enterN = n1;
            enterD = den;
        }
        if (Less(n2, den, exitN, exitD)) {
            exitN = n2;
            exitD = den;
        }
        if (Less(exitN, exitD, enterN, enterD)) return std::nullopt;
    }
    return Fraction(enterN, enterD);
}

// num / den is where the line meets the triangle's plane. The signs of t1, t2 and t3 tell on which
// side of each edge it passes: no mixed signs means inside or on the border. Accepting both signs
// lets either face be hit.
std::optional<int64_t> CastTriangle(R3 s, R3 d, R3 a, R3 b, R3 c) {
    const W3 n = Cross(Sub(b, a), Sub(c, a));
    i128 den = Dot(n, d);
    i128 num = Dot(n, Sub(a, s));
    if (den == 0) return std::nullopt;  // parallel or degenerate
    if (den < 0) {
        den = -den;
        num = -num;
    }
    if (num < 0 || num > den) return std::nullopt;
    const R3 as = Sub(a, s), bs = Sub(b, s), cs = Sub(c, s);
    const i128 t1 = Dot(Cross(as, bs), d), t2 = Dot(Cross(bs, cs), d), t3 = Dot(Cross(cs, as), d);
    const bool allNonNeg = t1 >= 0 && t2 >= 0 && t3 >= 0, allNonPos = t1 <= 0 && t2 <= 0 && t3 <= 0;
    if (!allNonNeg && !allNonPos) return std::nullopt;
    return Fraction(num, den);
}

// t is the projection of p onto a-b before dividing by len2: with a 0, b 10 and p 4 on one axis, t
// is 40, len2 100 and q 4. Past an end, or with zero length, q is an end point.
bool SegmentWithin(R3 p, R3 a, R3 b, int64_t r) {
    const R3 ab = Sub(b, a);
    const i128 len2 = Dot(ab, ab);
    i128 t = Dot(Sub(p, a), ab);
    R3 q = a;
    if (len2 > 0 && t > 0) {
        if (t >= len2) {
            q = b;
        } else {
            q = {a.x + static_cast<int64_t>(i128{ab.x} * t / len2), a.y + static_cast<int64_t>(i128{ab.y} * t / len2),
                 a.z + static_cast<int64_t>(i128{ab.z} * t / len2)};
        }
    }
    const R3 pq = Sub(p, q);
    return Dot(pq, pq) <= i128{r} * r;
}

bool SphereTriangle(R3 p, int64_t r, R3 a, R3 b, R3 c) {
    W3 n = Cross(Sub(b, a), Sub(c, a));
    if (n.x != 0 || n.y != 0 || n.z != 0) {
        // Unscaled, the products in side could reach about 2^150 and overflow. Shrinking n is
        // possible because its direction matters here, not its length.
        constexpr i128 Limit = i128{1} << 40;
        while (Abs(n.x) >= Limit || Abs(n.y) >= Limit || Abs(n.z) >= Limit) {
            n.x >>= 1;
            n.y >>= 1;
            n.z >>= 1;
        }
        const R3 ns{static_cast<int64_t>(n.x), static_cast<int64_t>(n.y), static_cast<int64_t>(n.z)};
        const int64_t len = NavMath::ISqrt(Dot(ns, ns));
        if (len > 0) {
            const i128 dist = Dot(ns, Sub(p, a)) / len;
            const W3 nw{ns.x, ns.y, ns.z};
            auto side = [&](R3 u, R3 v) {
                const W3 e = Cross(Sub(v, u), Sub(p, u));
                return e.x * nw.x + e.y * nw.y + e.z * nw.z;
            };
            // The sides and n share one winding, so >= 0 means inside for either corner order.
            // When this fails, the nearest point may lie on an edge, which the checks below cover;
            // they also handle a triangle without area.
            if (Abs(dist) <= r && side(a, b) >= 0 && side(b, c) >= 0 && side(c, a) >= 0) return true;
        }
    }
    return SegmentWithin(p, a, b, r) || SegmentWithin(p, b, c, r) || SegmentWithin(p, c, a, r);
}

}  // namespace

std::optional<int64_t> SimPhysicsGeometry::SegmentCast(const SimShape& shape, const FixedVector3& start, const FixedVector3& end) {
    const R3 s = ToR(start), d = Sub(ToR(end), s);
    if (d.x == 0 && d.y == 0 && d.z == 0) return std::nullopt;
    switch (shape.Shape) {
        case SimColliderShape::Sphere:
            return CastSphere(s, d, ToR(shape.Center), Len(shape.Radius));
        case SimColliderShape::Box:
            return CastBox(s, d, ToR(shape.Center), ToR(shape.HalfExtents));
        case SimColliderShape::Triangle:
            return CastTriangle(s, d, ToR(shape.A), ToR(shape.B), ToR(shape.C));
    }
    return std::nullopt;
}

FixedVector3 SimPhysicsGeometry::PointAt(const FixedVector3& start, const FixedVector3& end, int64_t fraction) {
    const R3 s = ToR(start), e = ToR(end);
    auto lerp = [&](int64_t a, int64_t b) {
        const i128 p = i128{b - a} * fraction;
        // Integer division cuts toward zero, so half is added with the sign of p: from 0 to 3 raw
        // at fraction 2^31, 1.5 becomes 2, and from 0 to -3 it becomes -2.
        const i128 half = FractionOne / 2;
        return FixedPoint::FromRaw(a + static_cast<int64_t>((p >= 0 ? p + half : p - half) / FractionOne));
    };
    return {lerp(s.x, e.x), lerp(s.y, e.y), lerp(s.z, e.z)};
}

bool SimPhysicsGeometry::SphereOverlaps(const SimShape& shape, const FixedVector3& center, FixedPoint radius) {
    const R3 p = ToR(center);
    const int64_t r = Len(radius);
    switch (shape.Shape) {
        case SimColliderShape::Sphere: {
            const R3 d = Sub(p, ToR(shape.Center));
            const i128 reach = i128{r} + Len(shape.Radius);
            return Dot(d, d) <= reach * reach;
        }
        case SimColliderShape::Box: {
            const R3 c = ToR(shape.Center), h = ToR(shape.HalfExtents);
            auto clampAxis = [](int64_t v, int64_t mid, int64_t half) {
                // std::clamp needs lo <= hi, which a negative half extent would break.
                const int64_t lo = std::min(mid - half, mid + half), hi = std::max(mid - half, mid + half);
                return std::clamp(v, lo, hi);
            };
            const R3 q{clampAxis(p.x, c.x, h.x), clampAxis(p.y, c.y, h.y), clampAxis(p.z, c.z, h.z)};
            const R3 d = Sub(p, q);
            return Dot(d, d) <= i128{r} * r;
        }
        case SimColliderShape::Triangle:
            return SphereTriangle(p, r, ToR(shape.A), ToR(shape.B), ToR(shape.C));
    }
    return false;
}

}  // namespace Halvrek::SimKit
