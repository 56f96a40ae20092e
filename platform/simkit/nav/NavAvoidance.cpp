#include "platform/simkit/nav/NavAvoidance.h"

#include <algorithm>

#include "platform/simkit/nav/NavMath.h"

namespace Halvrek::SimKit {

using NavMath::Ground;
using NavMath::i128;

namespace {

Ground ToG(FixedVector2 v) { return {v.X.RawValue, v.Y.RawValue}; }
Ground RightOf(Ground v) { return {v.z, -v.x}; }

}  // namespace

void NavAvoidance::Resolve(std::span<const NavAvoidanceAgent> agents, FixedPoint deltaTime, std::span<FixedVector2> velocities) {
    const size_t n = std::min(agents.size(), velocities.size());
    const int64_t dt = std::max<int64_t>(deltaTime.RawValue, 1);
    const int64_t horizon = Horizon.RawValue;
    for (size_t i = 0; i < n; ++i) {
        const auto& a = agents[i];
        Ground v = ToG(a.DesiredVelocity);
        if (!a.Moving) {
            velocities[i] = {};
            continue;
        }
        if (a.Mask == 0) {
            velocities[i] = a.DesiredVelocity;
            continue;
        }
        const Ground p = ToG(a.Position);
        const int64_t speedI = NavMath::Length(v);
        Ground correction{0, 0};
        for (size_t j = 0; j < n; ++j) {
            if (j == i) continue;
            const auto& b = agents[j];
            if (b.Layer < 0 || b.Layer > 31 || ((a.Mask >> static_cast<uint32_t>(b.Layer)) & 1u) == 0) continue;
            int64_t halves = 2;  // share of the correction, in halves
            if (b.Moving) {
                if (a.Priority > b.Priority) continue;
                if (a.Priority == b.Priority) halves = 1;
            }
            const Ground vb = b.Moving ? ToG(b.DesiredVelocity) : Ground{0, 0};
            const Ground d = ToG(b.Position) - p;
            const int64_t reach = a.Radius.RawValue + b.Radius.RawValue;
            // Cheap reject: too far apart to meet within the horizon.
            const int64_t speeds = speedI + NavMath::Length(vb);
            const int64_t range = reach + NavMath::Mul(speeds, horizon);
            if (NavMath::LengthSq(d) > i128{range} * range) continue;
            const Ground u = v - vb;  // closing velocity
            const int64_t dist = NavMath::Length(d);
            Ground push{0, 0};
            if (dist < reach) {
                // Coincident centres: to the right of the closing direction; at rest, the earlier agent goes -X.
                const Ground rest{i < j ? -FixedPoint::OneRaw : FixedPoint::OneRaw, 0};
                const Ground away = dist == 0 ? (u == Ground{0, 0} ? rest : RightOf(u)) : Ground{-d.x, -d.z};
                int64_t speed = static_cast<int64_t>((i128{reach - dist} << FixedPoint::FractionBits) / dt);
                speed = std::min(speed, a.MaxSpeed.RawValue);
                push = NavMath::WithLength(away, speed);
            } else {
                const i128 uu = NavMath::LengthSq(u);
                const i128 du = NavMath::Dot(d, u);
                if (uu == 0 || du <= 0) continue;  // not closing in
                // Time of closest approach in raw seconds: (d.u / u.u), beyond the horizon is ignored.
                const i128 tRaw = (du << FixedPoint::FractionBits) / uu;
                if (tRaw > horizon) continue;
                const Ground c{d.x - static_cast<int64_t>(i128{u.x} * du / uu), d.z - static_cast<int64_t>(i128{u.z} * du / uu)};
                const int64_t miss = NavMath::Length(c);
                if (miss >= reach) continue;
                const Ground away = miss == 0 ? RightOf(u) : Ground{-c.x, -c.z};
                const int64_t t = std::max<int64_t>(static_cast<int64_t>(tRaw), dt);
                int64_t speed = static_cast<int64_t>((i128{reach - miss} << FixedPoint::FractionBits) / t);
                speed = std::min(speed, a.MaxSpeed.RawValue);
                push = NavMath::WithLength(away, speed);
            }
            correction = correction + Ground{push.x * halves / 2, push.z * halves / 2};
        }
        v = v + correction;
        const int64_t len = NavMath::Length(v);
        if (len > a.MaxSpeed.RawValue) v = NavMath::WithLength(v, std::max<int64_t>(a.MaxSpeed.RawValue, 0));
        velocities[i] = {FixedPoint::FromRaw(v.x), FixedPoint::FromRaw(v.z)};
    }
}

}  // namespace Halvrek::SimKit
