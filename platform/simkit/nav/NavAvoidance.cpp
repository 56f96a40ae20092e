#include "platform/simkit/nav/NavAvoidance.h"

#include <algorithm>
#include <array>
#include <climits>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/simkit/nav/NavMath.h"

namespace Halvrek::SimKit {

using NavMath::Ground;
using NavMath::i128;

namespace {

Ground RightOf(Ground v) { return {v.z, -v.x}; }
// Speeds and radii beyond any battle's (2^15 units/s, 2^15 units) are data errors; kept within them.
constexpr int64_t MaxSpeedRaw = int64_t{1} << 31;
int64_t Radius(FixedPoint r) { return std::clamp<int64_t>(r.RawValue, 0, MaxSpeedRaw); }
int64_t Speed(FixedPoint s) { return std::clamp<int64_t>(s.RawValue, 0, MaxSpeedRaw); }

// One agent's values as the pair tests read them (velocity zero when standing).
struct Pre {
    Ground p, v;
    int64_t speed, radius, maxSpeed;
    int64_t rangeTerm;  // radius + speed over the horizon: a pair's range is the sum of the two
    int64_t yields;     // priority when moving; standing, above any: others give way to it fully
    uint32_t avoids;    // mask when moving, else 0
    uint32_t mask;
    int32_t layer, priority;
    uint32_t index;
    bool moving;
};

// The correction a (list position i) takes from b, d = b - a and dd = |d|^2 within the pair's range.
// Kept out of line: most pairs are turned away before it by the cheap tests in the scan.
[[gnu::noinline]] Ground Push(const Pre& a, const Pre& b, Ground d, i128 dd, int64_t dt, int64_t horizon) {
    const int64_t reach = a.radius + b.radius;
    const Ground u = a.v - b.v;  // closing velocity
    if (dd < i128{reach} * reach) {
        const int64_t dist = NavMath::ISqrt(dd);
        // Coincident centres: to the right of the closing direction; at rest, the earlier agent goes -X.
        const Ground rest{a.index < b.index ? -FixedPoint::OneRaw : FixedPoint::OneRaw, 0};
        const Ground away = dist == 0 ? (u == Ground{0, 0} ? rest : RightOf(u)) : Ground{-d.x, -d.z};
        int64_t speed = NavMath::Quotient(i128{reach - dist} << FixedPoint::FractionBits, dt);
        speed = std::min(speed, a.maxSpeed);
        return dist == 0 ? NavMath::WithLength(away, speed) : NavMath::WithLength(away, speed, dist);  // |-d| is dist
    }
    const i128 uu = NavMath::LengthSq(u);
    const i128 du = NavMath::Dot(d, u);
    if (uu == 0 || du <= 0) return {0, 0};  // not closing in
    // Time of closest approach (d.u / u.u seconds); beyond the horizon it is ignored.
    if ((du << FixedPoint::FractionBits) > i128{horizon} * uu) return {0, 0};
    // Surely clear: the exact closest approach (squared: dd - du^2 / uu) beyond reach + 2, while the
    // truncated c below lies within sqrt 2 of it, so the test below would turn the pair away. Told by
    // products alone while they fit, sparing the two divisions.
    if (dd < (i128{1} << 62) && uu < (i128{1} << 62)) {
        const i128 margin = reach + 2;
        if (dd * uu - du * du > margin * margin * uu) return {0, 0};
    }
    const Ground c{d.x - NavMath::Quotient(i128{u.x} * du, uu), d.z - NavMath::Quotient(i128{u.z} * du, uu)};
    const i128 cc = NavMath::LengthSq(c);
    if (cc >= i128{reach} * reach) return {0, 0};
    const int64_t miss = NavMath::ISqrt(cc);
    const int64_t tRaw = NavMath::Quotient(du << FixedPoint::FractionBits, uu);
    const Ground away = miss == 0 ? RightOf(u) : Ground{-c.x, -c.z};
    const int64_t t = std::max<int64_t>(tRaw, dt);
    int64_t speed = NavMath::Quotient(i128{reach - miss} << FixedPoint::FractionBits, t);
    speed = std::min(speed, a.maxSpeed);
    return miss == 0 ? NavMath::WithLength(away, speed) : NavMath::WithLength(away, speed, miss);  // |-c| is miss
}

}  // namespace

namespace {
// Floor of v / w for w > 0 (strips below zero included).
int64_t FloorDiv(int64_t v, int64_t w) { return v >= 0 ? v / w : -((-v + w - 1) / w); }

// The horizon in whole seconds: a pair's range is then the sum of one term per agent (radius plus
// speed times the horizon, with no rounding) and the time test a plain product.
constexpr int64_t HorizonSeconds = NavAvoidance::Horizon.RawValue >> FixedPoint::FractionBits;
static_assert(NavAvoidance::Horizon.RawValue == HorizonSeconds << FixedPoint::FractionBits);
int64_t RangeTerm(int64_t radius, int64_t speed) { return radius + HorizonSeconds * speed; }

// Whether Push can give a (or b) anything: its first answers (out of range; apart and not closing in,
// or not before the horizon; surely clear) told from products alone, exact in W. The pair's values are
// symmetric (d and u both change sign when a and b swap), so one test serves both directions.
// With W = int64_t the caller guarantees the offsets and velocities below 2^30 (every product fits).
template <class W>
bool MayPush(const Pre& a, const Pre& b, Ground d) {
    const int64_t range = a.rangeTerm + b.rangeTerm, reach = a.radius + b.radius;
    const Ground u = a.v - b.v;
    const W dd = W{d.x} * d.x + W{d.z} * d.z;
    const W uu = W{u.x} * u.x + W{u.z} * u.z;
    const W du = W{d.x} * u.x + W{d.z} * u.z;
    const bool inRange = dd <= W{range} * range;
    const bool overlap = dd < W{reach} * reach;
    const bool closing = (uu != 0) & (du > 0) & (du <= W{HorizonSeconds} * uu);
    const int64_t margin = reach + 2;
    bool clear;
    if constexpr (std::is_same_v<W, int64_t>) {
        // Push's test dd uu - du^2 > margin^2 uu, with dd uu - du^2 = (d x u)^2 (exact in integers).
        const int64_t cross = d.x * u.z - d.z * u.x;
        clear = i128{cross} * cross > i128{margin * margin} * uu;
    } else {
        clear = dd < (i128{1} << 62) && uu < (i128{1} << 62) && dd * uu - du * du > i128{margin} * margin * uu;
    }
    return inRange & (overlap | (closing & !clear));
}

// The agents in one array sorted by layer, then by strip of ground Z, then by ground X: a scan visits
// only the layers it needs and the strips within its reach. Agents in no layer a mask can name (outside
// 0..31) that avoid others come first, as layer "-1", so that they scan every layer forward.
struct Buckets {
    struct Bucket {
        int64_t strip;  // above the lowest
        uint32_t begin, end;  // into the sorted agents
    };
    // Strips of ground Z counted from the lowest agent's, which starts at base: a point's strip above
    // it is (z - base) / width for z >= base, by the divider (no division per agent).
    int64_t base = 0;
    NavMath::Divider strip;
    [[nodiscard]] int64_t StripAbove(int64_t z) const { return z < base ? 0 : strip(z - base); }
    std::vector<Pre> agents;
    std::vector<uint32_t> bucketOf;  // per sorted agent
    std::vector<Bucket> buckets;
    // Per layer + 1: its buckets [first, last) and the largest range term among its agents.
    std::array<uint32_t, 34> firstBucket{};
    std::array<int64_t, 33> maxRangeTerm{};
    // Per layer: the layers holding a mover that avoids it.
    std::array<uint32_t, 32> avoidedFrom{};
};

// The first agent in [first, end) (sorted by X) at or beyond x, by halving without branches.
const Pre* FirstAtOrAfter(const Pre* first, const Pre* end, int64_t x) {
    size_t count = static_cast<size_t>(end - first);
    while (count > 0) {
        const size_t half = count / 2;
        const bool before = first[half].p.x < x;
        first = before ? first + half + 1 : first;
        count = before ? count - half - 1 : half;
    }
    return first;
}

// Every pair in reach is met once, from the agent earlier in the sorted array: in its own layer the
// later agents of its strip and those of the strips above; in a later layer those of every strip in
// reach. Each direction a rule asks for gets Push's correction, weighted by the priorities.
template <class W>
void ScanPairs(const Buckets& grid, int64_t dt, int64_t horizon, std::span<Ground> corrections) {
    for (uint32_t k = 0; k < grid.agents.size(); ++k) {
        const Pre& a = grid.agents[k];
        const bool own = a.layer >= 0 && a.layer <= 31;
        // Whether a's layer is in a mask: (mask >> aLayerBit) & ownBit.
        const uint32_t aLayerBit = own ? static_cast<uint32_t>(a.layer) : 0, ownBit = own ? 1 : 0;
        const uint32_t avoids = a.avoids;
        uint32_t layers = avoids | (own ? grid.avoidedFrom[static_cast<size_t>(a.layer)] : 0);
        if (own) layers &= ~((uint32_t{1} << a.layer) - 1);  // earlier layers met this pair already
        const Ground p = a.p;
        for (; layers != 0; layers &= layers - 1) {
            const auto layer = static_cast<size_t>(__builtin_ctz(layers));
            const bool same = own && layer == static_cast<size_t>(a.layer);
            uint32_t b = same ? grid.bucketOf[k] : grid.firstBucket[layer + 1];
            const uint32_t last = grid.firstBucket[layer + 2];
            if (b == last) continue;
            // No agent of this layer farther than this along X or Z is in range (a pair's range is never larger).
            const int64_t bound = a.rangeTerm + grid.maxRangeTerm[layer + 1];
            const int64_t lowStrip = grid.StripAbove(p.z - bound);  // none lies below the lowest
            const int64_t highStrip = grid.StripAbove(p.z + bound);
            for (; b < last && grid.buckets[b].strip <= highStrip; ++b) {
                const Buckets::Bucket& bucket = grid.buckets[b];
                if (bucket.strip < lowStrip) continue;
                const Pre* first = grid.agents.data() + bucket.begin;
                const Pre* end = grid.agents.data() + bucket.end;
                if (same && b == grid.bucketOf[k]) {
                    first = grid.agents.data() + k + 1;
                } else {
                    first = FirstAtOrAfter(first, end, p.x - bound);
                }
                for (const Pre* it = first; it != end && it->p.x - p.x <= bound; ++it) {
                    const Pre& o = *it;
                    const Ground d = o.p - p;
                    if (d.z > bound || d.z < -bound) continue;
                    // a stays clear of a standing o, and of a moving one of no lower priority (halved when equal).
                    const bool ab = (((avoids >> o.layer) & 1) != 0) & (a.priority <= o.yields);
                    const bool ba = (((o.avoids >> aLayerBit) & ownBit) != 0) & (o.priority <= a.yields);
                    if (!(ab | ba) || !MayPush<W>(a, o, d)) [[likely]]
                        continue;
                    const i128 dd = NavMath::LengthSq(d);
                    if (ab) {
                        const Ground push = Push(a, o, d, dd, dt, horizon);
                        const int64_t halves = o.moving && a.priority == o.priority ? 1 : 2;
                        corrections[a.index] = corrections[a.index] + Ground{push.x * halves / 2, push.z * halves / 2};
                    }
                    if (ba) {
                        const Ground push = Push(o, a, Ground{-d.x, -d.z}, dd, dt, horizon);
                        const int64_t halves = a.moving && a.priority == o.priority ? 1 : 2;
                        corrections[o.index] = corrections[o.index] + Ground{push.x * halves / 2, push.z * halves / 2};
                    }
                }
            }
        }
    }
}
}  // namespace

void NavAvoidance::Resolve(std::span<const NavAvoidanceAgent> agents, FixedPoint deltaTime, std::span<FixedVector2> velocities) {
    const size_t n = std::min(agents.size(), velocities.size());
    const int64_t dt = std::max<int64_t>(deltaTime.RawValue, 1);
    const int64_t horizon = Horizon.RawValue;

    // Only moving agents that avoid anyone get a correction; without one, no neighbour search.
    bool anyAvoids = false;
    for (size_t i = 0; i < n; ++i) anyAvoids = anyAvoids || (agents[i].Moving && agents[i].Mask != 0);
    if (!anyAvoids) {
        for (size_t i = 0; i < n; ++i) velocities[i] = agents[i].Moving ? agents[i].DesiredVelocity : FixedVector2{};
        return;
    }
    std::vector<Pre> pre(n);
    int64_t maxRadius = 0, maxSpeed = 0, maxRangeTerm = 0;
    for (size_t i = 0; i < n; ++i) {
        const auto& a = agents[i];
        Pre& q = pre[i];
        q.p = {NavMath::Bound(a.Position.X.RawValue, NavMath::QueryLimitRaw), NavMath::Bound(a.Position.Y.RawValue, NavMath::QueryLimitRaw)};
        q.v = a.Moving ? Ground{NavMath::Bound(a.DesiredVelocity.X.RawValue, MaxSpeedRaw), NavMath::Bound(a.DesiredVelocity.Y.RawValue, MaxSpeedRaw)}
                       : Ground{0, 0};
        q.speed = a.Moving ? NavMath::Length(q.v) : 0;
        q.radius = Radius(a.Radius);
        q.rangeTerm = RangeTerm(q.radius, q.speed);
        q.maxSpeed = Speed(a.MaxSpeed);
        q.mask = a.Mask;
        q.avoids = a.Moving ? a.Mask : 0;
        q.yields = a.Moving ? int64_t{a.Priority} : INT64_MAX;
        q.layer = a.Layer;
        q.priority = a.Priority;
        q.index = static_cast<uint32_t>(i);
        q.moving = a.Moving;
        maxRadius = std::max(maxRadius, q.radius);
        maxSpeed = std::max(maxSpeed, q.speed);
        maxRangeTerm = std::max(maxRangeTerm, q.rangeTerm);
    }
    // Strips half the farthest any pair can reach: a scan meets at most five of a layer and reads at
    // most a reach beyond its own window along Z (fewer, fuller strips cost less to enter).
    const int64_t stripWidth = std::max<int64_t>((2 * maxRadius + NavMath::Mul(2 * maxSpeed, horizon)) / 2, 1);
    Buckets grid;
    {
        // One sort key each: layer + 1 (6 bits), strip above the lowest (42), X above -2^40 (42), index (32).
        // Agents in no mask's layer take part only when they avoid others (as layer "-1").
        int64_t lowZ = INT64_MAX;
        for (const Pre& q : pre) lowZ = std::min(lowZ, q.p.z);
        grid.base = FloorDiv(lowZ, stripWidth) * stripWidth;
        grid.strip = NavMath::Divider(stripWidth);
        std::vector<unsigned __int128> keys;
        keys.reserve(n);
        for (const Pre& q : pre) {
            const bool own = q.layer >= 0 && q.layer <= 31;
            if (!own && !(q.moving && q.mask != 0)) continue;
            if (q.moving && q.mask != 0 && own)
                for (uint32_t m = q.mask; m != 0; m &= m - 1) grid.avoidedFrom[static_cast<size_t>(__builtin_ctz(m))] |= uint32_t{1} << q.layer;
            keys.push_back(static_cast<unsigned __int128>(own ? q.layer + 1 : 0) << 116 |
                           static_cast<unsigned __int128>(grid.StripAbove(q.p.z)) << 74 |
                           static_cast<unsigned __int128>(q.p.x + NavMath::QueryLimitRaw) << 32 | q.index);
        }
        std::sort(keys.begin(), keys.end());
        grid.agents.reserve(keys.size());
        grid.bucketOf.reserve(keys.size());
        size_t group = 0;
        for (size_t k = 0; k < keys.size(); ++k) {
            const Pre& q = pre[static_cast<uint32_t>(keys[k])];
            const auto at = static_cast<size_t>(keys[k] >> 116);
            const auto strip = static_cast<int64_t>(static_cast<uint64_t>(keys[k] >> 74) & ((uint64_t{1} << 42) - 1));
            if (k == 0 || (keys[k] >> 74) != (keys[k - 1] >> 74)) {
                while (group <= at) grid.firstBucket[group++] = static_cast<uint32_t>(grid.buckets.size());
                grid.buckets.push_back({strip, static_cast<uint32_t>(k), static_cast<uint32_t>(k)});
            }
            ++grid.buckets.back().end;
            grid.maxRangeTerm[at] = std::max(grid.maxRangeTerm[at], q.rangeTerm);
            grid.bucketOf.push_back(static_cast<uint32_t>(grid.buckets.size() - 1));
            grid.agents.push_back(q);
        }
        while (group <= 33) grid.firstBucket[group++] = static_cast<uint32_t>(grid.buckets.size());
    }

    // The corrections of one agent are summed exactly in integers, so the order in which its pairs are
    // met does not matter, nor does skipping those that cannot reach it. Offsets within a scan window
    // stay below twice the largest range term, velocities below it: under 2^29 (any battle's), every
    // product of the pair tests fits 64 bits.
    std::vector<Ground> corrections(n);
    if (maxRangeTerm < (int64_t{1} << 29)) {
        ScanPairs<int64_t>(grid, dt, horizon, corrections);
    } else {
        ScanPairs<i128>(grid, dt, horizon, corrections);
    }
    for (size_t i = 0; i < n; ++i) {
        const Pre& a = pre[i];
        if (!a.moving) {
            velocities[i] = {};
            continue;
        }
        if (a.mask == 0) {
            velocities[i] = agents[i].DesiredVelocity;
            continue;
        }
        Ground out = a.v + corrections[i];
        if (NavMath::LengthSq(out) > i128{a.maxSpeed} * a.maxSpeed) out = NavMath::WithLength(out, a.maxSpeed);
        velocities[i] = {FixedPoint::FromRaw(out.x), FixedPoint::FromRaw(out.z)};
    }
}

}  // namespace Halvrek::SimKit
