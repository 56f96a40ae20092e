#include "platform/simkit/nav/NavAvoidance.h"

#include <algorithm>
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
    int64_t band;  // ground Z band, see Resolve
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
    // Per agent once, in one compact array: the neighbour scan reads neighbours side by side instead
    // of through the input.
    std::vector<Pre> byInput(n);
    int64_t maxRadius = 0, maxSpeed = 0;
    for (size_t i = 0; i < n; ++i) {
        const auto& a = agents[i];
        Pre& q = byInput[i];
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
    // Bands along ground Z as tall as the widest reach: a pair within reach lies in one band or in two
    // neighbouring ones. The list is ordered by band, then ground X, then index, so the scan never meets
    // the many pairs far apart along Z and reads each band's neighbours in X order.
    const int64_t widest = 2 * maxRadius + NavMath::Mul(2 * maxSpeed, horizon);  // no agent's bound is larger
    const int64_t height = std::max<int64_t>(widest, 1);
    int64_t zMin = n == 0 ? 0 : byInput[0].p.z;
    for (const Pre& q : byInput) zMin = std::min(zMin, q.p.z);
    struct Key {
        int64_t band, x;
        uint32_t index;
        bool operator<(const Key& o) const { return band != o.band ? band < o.band : (x != o.x ? x < o.x : index < o.index); }
    };
    std::vector<Key> keys(n);
    for (size_t i = 0; i < n; ++i) {
        byInput[i].band = (byInput[i].p.z - zMin) / height;
        keys[i] = {byInput[i].band, byInput[i].p.x, static_cast<uint32_t>(i)};
    }
    std::sort(keys.begin(), keys.end());
    std::vector<Pre> pre(n);
    for (size_t k = 0; k < n; ++k) pre[k] = byInput[keys[k].index];

    // The corrections of one agent are summed exactly in integers, so the order in which its neighbours
    // are met does not matter, nor does skipping those that cannot reach it. Each pair is looked at
    // once and gives each side the correction it takes.
    auto takes = [](const Pre& a, const Pre& b, int64_t& halves) {
        if (!a.moving || a.mask == 0) return false;
        if (b.layer < 0 || b.layer > 31 || ((a.mask >> static_cast<uint32_t>(b.layer)) & 1u) == 0) return false;
        halves = 2;  // share of the correction, in halves
        if (b.moving) {
            if (a.priority > b.priority) return false;
            if (a.priority == b.priority) halves = 1;
        }
        return true;
    };
    std::vector<Ground> correction(n);
    auto pair = [&](size_t r, size_t k, int64_t bound) {
        const Pre& a = pre[r];
        const Pre& b = pre[k];
        const Ground d = b.p - a.p;
        if (d.z > bound || d.z < -bound || d.x > bound || d.x < -bound) return;
        int64_t halvesA = 0, halvesB = 0;
        const bool aTakes = takes(a, b, halvesA);
        const bool bTakes = takes(b, a, halvesB);
        if (!aTakes && !bTakes) return;
        const int64_t range = a.radius + b.radius + NavMath::Mul(a.speed + b.speed, horizon);
        const i128 dd = NavMath::LengthSq(d);
        if (dd > i128{range} * range) return;  // cannot meet within the horizon
        if (aTakes) {
            const Ground push = Push(a, b, d, dd, dt, horizon);
            correction[r] = correction[r] + Ground{push.x * halvesA / 2, push.z * halvesA / 2};
        }
        if (bTakes) {
            const Ground push = Push(b, a, Ground{-d.x, -d.z}, dd, dt, horizon);
            correction[k] = correction[k] + Ground{push.x * halvesB / 2, push.z * halvesB / 2};
        }
    };
    // The bands in list order: first position, end and band.
    struct Group {
        size_t start, stop;
        int64_t band;
    };
    std::vector<Group> groups;
    for (size_t k = 0; k < n; ++k) {
        if (groups.empty() || groups.back().band != pre[k].band) groups.push_back({k, k, pre[k].band});
        groups.back().stop = k + 1;
    }
    // Only an agent that avoids scans its neighbours (the dead and the standing keep their discs);
    // a pair of two that avoid is taken once, by the earlier in the list, for both.
    auto avoids = [](const Pre& q) { return q.moving && q.mask != 0; };
    for (size_t g = 0; g < groups.size(); ++g) {
        for (size_t r = groups[g].start; r < groups[g].stop; ++r) {
            const Pre& a = pre[r];
            if (!avoids(a)) continue;
            // No neighbour farther than this along X or Z can come within reach in the horizon (the
            // pair's own range is never larger, whichever of the two avoids the other).
            const int64_t bound = a.radius + maxRadius + NavMath::Mul(a.speed + maxSpeed, horizon);
            for (size_t h = g == 0 ? 0 : g - 1; h < groups.size() && h <= g + 1; ++h) {
                if (groups[h].band < a.band - 1 || groups[h].band > a.band + 1) continue;
                const auto first = std::lower_bound(pre.begin() + static_cast<std::ptrdiff_t>(groups[h].start),
                                                    pre.begin() + static_cast<std::ptrdiff_t>(groups[h].stop), a.p.x - bound,
                                                    [](const Pre& q, int64_t x) { return q.p.x < x; });
                for (auto k = static_cast<size_t>(first - pre.begin()); k < groups[h].stop && pre[k].p.x - a.p.x <= bound; ++k) {
                    if (k == r || (k < r && avoids(pre[k]))) continue;
                    pair(r, k, bound);
                }
            }
        }
    }
    for (size_t r = 0; r < n; ++r) {
        const Pre& a = pre[r];
        const size_t i = a.index;
        if (!a.moving) {
            velocities[i] = {};
            continue;
        }
        if (a.mask == 0) {
            velocities[i] = agents[i].DesiredVelocity;
            continue;
        }
        Ground out = a.v + correction[r];
        if (NavMath::LengthSq(out) > i128{a.maxSpeed} * a.maxSpeed) out = NavMath::WithLength(out, a.maxSpeed);
        velocities[i] = {FixedPoint::FromRaw(out.x), FixedPoint::FromRaw(out.z)};
    }
}

}  // namespace Halvrek::SimKit
