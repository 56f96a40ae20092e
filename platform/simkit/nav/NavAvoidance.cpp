#include "platform/simkit/nav/NavAvoidance.h"

#include <algorithm>
#include <array>
#include <climits>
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
        return NavMath::WithLength(away, speed);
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
    return NavMath::WithLength(away, speed);
}

}  // namespace

namespace {
// Floor of v / w for w > 0 (strips below zero included).
int64_t FloorDiv(int64_t v, int64_t w) { return v >= 0 ? v / w : -((-v + w - 1) / w); }

// The agents others may avoid (layer 0..31), grouped by layer, then by strip of ground Z, then sorted
// by ground X: a scan visits only the layers in its mask and the strips within its reach.
struct Buckets {
    struct Bucket {
        int64_t strip;
        uint32_t begin, end;  // into the sorted agents
    };
    std::vector<Pre> agents;
    std::vector<Bucket> buckets;
    // Per layer: its buckets [first, last) and the largest radius and speed among its agents.
    std::array<uint32_t, 33> firstBucket{};
    std::array<int64_t, 32> maxRadius{}, maxSpeed{};
};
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
    int64_t maxRadius = 0, maxSpeed = 0;
    for (size_t i = 0; i < n; ++i) {
        const auto& a = agents[i];
        Pre& q = pre[i];
        q.p = {NavMath::Bound(a.Position.X.RawValue, NavMath::QueryLimitRaw), NavMath::Bound(a.Position.Y.RawValue, NavMath::QueryLimitRaw)};
        q.v = a.Moving ? Ground{NavMath::Bound(a.DesiredVelocity.X.RawValue, MaxSpeedRaw), NavMath::Bound(a.DesiredVelocity.Y.RawValue, MaxSpeedRaw)}
                       : Ground{0, 0};
        q.speed = NavMath::Length(q.v);
        q.radius = Radius(a.Radius);
        q.maxSpeed = Speed(a.MaxSpeed);
        q.mask = a.Mask;
        q.layer = a.Layer;
        q.priority = a.Priority;
        q.index = static_cast<uint32_t>(i);
        q.moving = a.Moving;
        maxRadius = std::max(maxRadius, q.radius);
        maxSpeed = std::max(maxSpeed, q.speed);
    }
    // Strips a quarter of the farthest any pair can reach: a scan meets at most nine of a layer and
    // reads at most half a reach beyond its own window along Z.
    const int64_t stripWidth = std::max<int64_t>((2 * maxRadius + NavMath::Mul(2 * maxSpeed, horizon)) / 4, 1);
    Buckets grid;
    {
        // One sort key each: layer (5 bits), strip above the lowest (42), X above -2^40 (42), index (32).
        int64_t lowStrip = INT64_MAX;
        for (const Pre& q : pre)
            if (q.layer >= 0 && q.layer <= 31) lowStrip = std::min(lowStrip, FloorDiv(q.p.z, stripWidth));
        std::vector<unsigned __int128> keys;
        keys.reserve(n);
        for (const Pre& q : pre) {
            if (q.layer < 0 || q.layer > 31) continue;  // in no one's mask
            keys.push_back(static_cast<unsigned __int128>(q.layer) << 116 |
                           static_cast<unsigned __int128>(FloorDiv(q.p.z, stripWidth) - lowStrip) << 74 |
                           static_cast<unsigned __int128>(q.p.x + NavMath::QueryLimitRaw) << 32 | q.index);
        }
        std::sort(keys.begin(), keys.end());
        grid.agents.reserve(keys.size());
        size_t layer = 0;
        for (size_t k = 0; k < keys.size(); ++k) {
            const Pre& q = pre[static_cast<uint32_t>(keys[k])];
            const auto at = static_cast<size_t>(q.layer);
            const int64_t strip = static_cast<int64_t>(static_cast<uint64_t>(keys[k] >> 74) & ((uint64_t{1} << 42) - 1)) + lowStrip;
            if (k == 0 || (keys[k] >> 74) != (keys[k - 1] >> 74)) {
                while (layer <= at) grid.firstBucket[layer++] = static_cast<uint32_t>(grid.buckets.size());
                grid.buckets.push_back({strip, static_cast<uint32_t>(k), static_cast<uint32_t>(k)});
            }
            ++grid.buckets.back().end;
            grid.maxRadius[at] = std::max(grid.maxRadius[at], q.radius);
            grid.maxSpeed[at] = std::max(grid.maxSpeed[at], q.speed);
            grid.agents.push_back(q);
        }
        while (layer <= 32) grid.firstBucket[layer++] = static_cast<uint32_t>(grid.buckets.size());
    }

    // The corrections of one agent are summed exactly in integers, so the order in which its neighbours
    // are met does not matter, nor does skipping those that cannot reach it.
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
        const Ground p = a.p;
        Ground correction{0, 0};
        for (uint32_t mask = a.mask; mask != 0; mask &= mask - 1) {
            const auto layer = static_cast<size_t>(__builtin_ctz(mask));
            uint32_t b = grid.firstBucket[layer];
            const uint32_t last = grid.firstBucket[layer + 1];
            if (b == last) continue;
            // No agent of this layer farther than this along X or Z can come within reach in the
            // horizon (the pair's own range, below, is never larger).
            const int64_t bound = a.radius + grid.maxRadius[layer] + NavMath::Mul(a.speed + grid.maxSpeed[layer], horizon);
            const int64_t lowStrip = FloorDiv(p.z - bound, stripWidth);
            const int64_t highStrip = FloorDiv(p.z + bound, stripWidth);
            for (; b < last && grid.buckets[b].strip <= highStrip; ++b) {
                const Buckets::Bucket& bucket = grid.buckets[b];
                if (bucket.strip < lowStrip) continue;
                const Pre* first = grid.agents.data() + bucket.begin;
                const Pre* end = grid.agents.data() + bucket.end;
                first = std::partition_point(first, end, [&](const Pre& q) { return q.p.x < p.x - bound; });
                for (const Pre* it = first; it != end && it->p.x - p.x <= bound; ++it) {
                    const Pre& o = *it;
                    const Ground d = o.p - p;
                    if (d.z > bound || d.z < -bound || o.index == a.index) continue;
                    int64_t halves = 2;  // share of the correction, in halves
                    if (o.moving) {
                        if (a.priority > o.priority) continue;
                        if (a.priority == o.priority) halves = 1;
                    }
                    const int64_t range = a.radius + o.radius + NavMath::Mul(a.speed + o.speed, horizon);
                    const i128 dd = NavMath::LengthSq(d);
                    if (dd > i128{range} * range) continue;  // cannot meet within the horizon
                    if (const int64_t reach = a.radius + o.radius; dd >= i128{reach} * reach) {
                        // Apart and not closing in, or not before the horizon: Push's first answers
                        // (no correction), told here without the call.
                        const Ground u = a.v - o.v;
                        const i128 uu = NavMath::LengthSq(u);
                        const i128 du = NavMath::Dot(d, u);
                        if (uu == 0 || du <= 0 || (du << FixedPoint::FractionBits) > i128{horizon} * uu) continue;
                    }
                    const Ground push = Push(a, o, d, dd, dt, horizon);
                    correction = correction + Ground{push.x * halves / 2, push.z * halves / 2};
                }
            }
        }
        Ground out = a.v + correction;
        if (NavMath::LengthSq(out) > i128{a.maxSpeed} * a.maxSpeed) out = NavMath::WithLength(out, a.maxSpeed);
        velocities[i] = {FixedPoint::FromRaw(out.x), FixedPoint::FromRaw(out.z)};
    }
}

}  // namespace Halvrek::SimKit
