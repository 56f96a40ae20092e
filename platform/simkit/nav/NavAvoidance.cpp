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
    // Per agent once, in one compact array sorted by ground X (then index): the neighbour scan reads
    // neighbours side by side instead of through the input.
    std::vector<std::pair<int64_t, uint32_t>> byX(n);  // (ground X, index): sorting small keys, not the records
    for (size_t i = 0; i < n; ++i) byX[i] = {NavMath::Bound(agents[i].Position.X.RawValue, NavMath::QueryLimitRaw), static_cast<uint32_t>(i)};
    std::sort(byX.begin(), byX.end());
    std::vector<Pre> pre(n);
    int64_t maxRadius = 0, maxSpeed = 0;
    for (size_t k = 0; k < n; ++k) {
        const size_t i = byX[k].second;
        const auto& a = agents[i];
        Pre& q = pre[k];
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

    // The corrections of one agent are summed exactly in integers, so the order in which its neighbours
    // are met does not matter, nor does skipping those that cannot reach it.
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
        const Ground p = a.p;
        // No neighbour farther than this along X or Z can come within reach in the horizon (the pair's
        // own range, below, is never larger).
        const int64_t bound = a.radius + maxRadius + NavMath::Mul(a.speed + maxSpeed, horizon);
        Ground correction{0, 0};
        auto visit = [&](const Pre& b) {
            const Ground d = b.p - p;
            if (d.z > bound || d.z < -bound) return;
            if (b.layer < 0 || b.layer > 31 || ((a.mask >> static_cast<uint32_t>(b.layer)) & 1u) == 0) return;
            int64_t halves = 2;  // share of the correction, in halves
            if (b.moving) {
                if (a.priority > b.priority) return;
                if (a.priority == b.priority) halves = 1;
            }
            const int64_t range = a.radius + b.radius + NavMath::Mul(a.speed + b.speed, horizon);
            const i128 dd = NavMath::LengthSq(d);
            if (dd > i128{range} * range) return;  // cannot meet within the horizon
            const Ground push = Push(a, b, d, dd, dt, horizon);
            correction = correction + Ground{push.x * halves / 2, push.z * halves / 2};
        };
        for (size_t k = r + 1; k < n && pre[k].p.x - p.x <= bound; ++k) visit(pre[k]);
        for (size_t k = r; k-- > 0 && p.x - pre[k].p.x <= bound;) visit(pre[k]);
        Ground out = a.v + correction;
        if (NavMath::LengthSq(out) > i128{a.maxSpeed} * a.maxSpeed) out = NavMath::WithLength(out, a.maxSpeed);
        velocities[i] = {FixedPoint::FromRaw(out.x), FixedPoint::FromRaw(out.z)};
    }
}

}  // namespace Halvrek::SimKit
