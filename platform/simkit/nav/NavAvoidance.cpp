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

}  // namespace

void NavAvoidance::Resolve(std::span<const NavAvoidanceAgent> agents, FixedPoint deltaTime, std::span<FixedVector2> velocities) {
    const size_t n = std::min(agents.size(), velocities.size());
    const int64_t dt = std::max<int64_t>(deltaTime.RawValue, 1);
    const int64_t horizon = Horizon.RawValue;

    // Per agent once: ground position, wanted velocity (zero when standing) and its length.
    struct Pre {
        Ground p, v;
        int64_t speed;
    };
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
        pre[i].p = {NavMath::Bound(a.Position.X.RawValue, NavMath::QueryLimitRaw), NavMath::Bound(a.Position.Y.RawValue, NavMath::QueryLimitRaw)};
        pre[i].v = a.Moving ? Ground{NavMath::Bound(a.DesiredVelocity.X.RawValue, MaxSpeedRaw), NavMath::Bound(a.DesiredVelocity.Y.RawValue, MaxSpeedRaw)}
                            : Ground{0, 0};
        pre[i].speed = NavMath::Length(pre[i].v);
        maxRadius = std::max(maxRadius, Radius(a.Radius));
        maxSpeed = std::max(maxSpeed, pre[i].speed);
    }
    // Pairs farther apart along X than any pair can reach are never looked at. The corrections of one
    // agent are summed exactly in integers, so the order in which its neighbours are met does not matter.
    const int64_t bound = 2 * maxRadius + NavMath::Mul(2 * maxSpeed, horizon);
    std::vector<uint32_t> byX(n);
    for (size_t i = 0; i < n; ++i) byX[i] = static_cast<uint32_t>(i);
    std::sort(byX.begin(), byX.end(), [&](uint32_t a, uint32_t b) { return std::pair(pre[a].p.x, a) < std::pair(pre[b].p.x, b); });
    std::vector<size_t> rank(n);
    for (size_t k = 0; k < n; ++k) rank[byX[k]] = k;

    for (size_t i = 0; i < n; ++i) {
        const auto& a = agents[i];
        if (!a.Moving) {
            velocities[i] = {};
            continue;
        }
        if (a.Mask == 0) {
            velocities[i] = a.DesiredVelocity;
            continue;
        }
        const Ground p = pre[i].p;
        const Ground v = pre[i].v;
        Ground correction{0, 0};
        auto visit = [&](size_t j) {
            const auto& b = agents[j];
            if (b.Layer < 0 || b.Layer > 31 || ((a.Mask >> static_cast<uint32_t>(b.Layer)) & 1u) == 0) return;
            int64_t halves = 2;  // share of the correction, in halves
            if (b.Moving) {
                if (a.Priority > b.Priority) return;
                if (a.Priority == b.Priority) halves = 1;
            }
            const Ground vb = pre[j].v;
            const Ground d = pre[j].p - p;
            const int64_t reach = Radius(a.Radius) + Radius(b.Radius);
            const int64_t range = reach + NavMath::Mul(pre[i].speed + pre[j].speed, horizon);
            const i128 dd = NavMath::LengthSq(d);
            if (dd > i128{range} * range) return;  // cannot meet within the horizon
            const Ground u = v - vb;                // closing velocity
            Ground push{0, 0};
            if (dd < i128{reach} * reach) {
                const int64_t dist = NavMath::ISqrt(dd);
                // Coincident centres: to the right of the closing direction; at rest, the earlier agent goes -X.
                const Ground rest{i < j ? -FixedPoint::OneRaw : FixedPoint::OneRaw, 0};
                const Ground away = dist == 0 ? (u == Ground{0, 0} ? rest : RightOf(u)) : Ground{-d.x, -d.z};
                int64_t speed = static_cast<int64_t>((i128{reach - dist} << FixedPoint::FractionBits) / dt);
                speed = std::min(speed, Speed(a.MaxSpeed));
                push = NavMath::WithLength(away, speed);
            } else {
                const i128 uu = NavMath::LengthSq(u);
                const i128 du = NavMath::Dot(d, u);
                if (uu == 0 || du <= 0) return;  // not closing in
                // Time of closest approach (d.u / u.u seconds); beyond the horizon it is ignored.
                if ((du << FixedPoint::FractionBits) > i128{horizon} * uu) return;
                const Ground c{d.x - static_cast<int64_t>(i128{u.x} * du / uu), d.z - static_cast<int64_t>(i128{u.z} * du / uu)};
                const i128 cc = NavMath::LengthSq(c);
                if (cc >= i128{reach} * reach) return;
                const int64_t miss = NavMath::ISqrt(cc);
                const int64_t tRaw = static_cast<int64_t>((du << FixedPoint::FractionBits) / uu);
                const Ground away = miss == 0 ? RightOf(u) : Ground{-c.x, -c.z};
                const int64_t t = std::max<int64_t>(tRaw, dt);
                int64_t speed = static_cast<int64_t>((i128{reach - miss} << FixedPoint::FractionBits) / t);
                speed = std::min(speed, Speed(a.MaxSpeed));
                push = NavMath::WithLength(away, speed);
            }
            correction = correction + Ground{push.x * halves / 2, push.z * halves / 2};
        };
        for (size_t k = rank[i] + 1; k < n && pre[byX[k]].p.x - p.x <= bound; ++k) visit(byX[k]);
        for (size_t k = rank[i]; k-- > 0 && p.x - pre[byX[k]].p.x <= bound;) visit(byX[k]);
        Ground out = v + correction;
        if (NavMath::LengthSq(out) > i128{Speed(a.MaxSpeed)} * Speed(a.MaxSpeed)) out = NavMath::WithLength(out, Speed(a.MaxSpeed));
        velocities[i] = {FixedPoint::FromRaw(out.x), FixedPoint::FromRaw(out.z)};
    }
}

}  // namespace Halvrek::SimKit
