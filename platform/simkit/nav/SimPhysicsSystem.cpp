#include "platform/simkit/nav/SimPhysicsSystem.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "platform/simkit/nav/NavMath.h"
#include "platform/simkit/nav/SimPhysicsGeometry.h"
#include "platform/simkit/nav/SimPhysicsScene.h"
#include "platform/simkit/nav/SimSphereCollider.h"
#include "platform/simkit/nav/SimStaticColliders.h"
#include "platform/simkit/nav/SimTriggerInfo.h"

namespace Halvrek::SimKit {

namespace {

struct Body {
    EntityHandle entity;
    SimShape sphere;
    bool trigger;
};

// Bodies in ascending order along the axis the bodies spread farthest on (positions and radii as
// the overlap test bounds them), so a trigger looks only at the bodies within its reach on that axis.
struct Sweep {
    std::vector<int64_t> at;       // per body, its coordinate on the axis
    std::vector<uint32_t> order;   // bodies by (coordinate, list position)
    std::vector<size_t> rank;      // per body, its place in order
    int64_t maxRadius = 0;

    explicit Sweep(const std::vector<Body>& bodies) {
        const size_t n = bodies.size();
        int64_t lo[2] = {INT64_MAX, INT64_MAX}, hi[2] = {INT64_MIN, INT64_MIN};
        for (const Body& b : bodies) {
            const int64_t c[2] = {NavMath::Bound(b.sphere.Center.X.RawValue, NavMath::ShapeLimitRaw),
                                  NavMath::Bound(b.sphere.Center.Z.RawValue, NavMath::ShapeLimitRaw)};
            for (int k = 0; k < 2; ++k) {
                lo[k] = std::min(lo[k], c[k]);
                hi[k] = std::max(hi[k], c[k]);
            }
            maxRadius = std::max(maxRadius, Radius(b));
        }
        const bool alongZ = n > 0 && hi[1] - lo[1] > hi[0] - lo[0];
        at.resize(n);
        order.resize(n);
        rank.resize(n);
        for (size_t i = 0; i < n; ++i) {
            at[i] = NavMath::Bound(alongZ ? bodies[i].sphere.Center.Z.RawValue : bodies[i].sphere.Center.X.RawValue, NavMath::ShapeLimitRaw);
            order[i] = static_cast<uint32_t>(i);
        }
        std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return std::pair(at[a], a) < std::pair(at[b], b); });
        for (size_t k = 0; k < n; ++k) rank[order[k]] = k;
    }

    static int64_t Radius(const Body& b) { return std::clamp<int64_t>(b.sphere.Radius.RawValue, 0, NavMath::ShapeLimitRaw); }

    // The list positions of every body that can touch body i (i itself left out), ascending: the
    // same candidates, in the same order, as a walk over the whole list.
    void Near(const std::vector<Body>& bodies, size_t i, std::vector<uint32_t>& out) const {
        out.clear();
        const int64_t reach = Radius(bodies[i]) + maxRadius;
        const size_t n = order.size();
        for (size_t k = rank[i] + 1; k < n && at[order[k]] - at[i] <= reach; ++k) out.push_back(order[k]);
        for (size_t k = rank[i]; k-- > 0 && at[i] - at[order[k]] <= reach;) out.push_back(order[k]);
        std::sort(out.begin(), out.end());
    }
};

auto Key(const SimTriggerContact& c) { return std::tuple(c.Entity.Index, c.Entity.Version, c.StaticIndex < 0 ? 1 : 0, c.StaticIndex, c.Other.Index, c.Other.Version); }

}  // namespace

void SimPhysicsSystem::OnInit(Frame& frame) { (void)SimPhysicsScene::Get(frame); }

void SimPhysicsSystem::Update(Frame& frame) {
    SimPhysicsScene& scene = SimPhysicsScene::Get(frame);

    // 1. This tick's line casts.
    if (scene.QueryTick == frame.Number()) {
        const FrameListPtr<SimLineCastQuery> queriesPtr = scene.Queries;
        const FrameListPtr<SimPhysicsHit> hitsPtr = scene.Hits;
        const int32_t count = frame.ResolveList(queriesPtr).Count();
        for (int32_t i = 0; i < count; ++i) {
            SimLineCastQuery q = frame.ResolveList(queriesPtr).Get(i);
            if (q.HitCount >= 0) continue;
            const std::vector<SimPhysicsHit> hits = SimPhysicsScene::LineCast(frame, q.Start, q.End, q.AllHits, q.LayerMask, q.StaticOnly);
            FrameList<SimPhysicsHit> hitList = frame.ResolveList(hitsPtr);
            q.FirstHit = hitList.Count();
            q.HitCount = 0;
            for (const auto& h : hits) q.HitCount += hitList.Add(h) ? 1 : 0;
            frame.ResolveList(queriesPtr).Set(i, q);
        }
    }

    // 2. Trigger contacts.
    std::vector<Body> bodies;
    for (auto& f : frame.Filter<EntityTransform, SimSphereCollider>()) {
        const SimSphereCollider* c = f.Get<SimSphereCollider>();
        SimShape s;
        s.Shape = SimColliderShape::Sphere;
        s.Center = f.Get<EntityTransform>()->Position;
        s.Radius = c->Radius;
        bodies.push_back({f.Entity, s, c->IsTrigger});
    }
    const SimStaticColliders* statics = frame.Assets().Resolve(scene.StaticColliders);
    std::vector<SimTriggerContact> now;
    std::vector<SimTriggerInfo> infos;
    size_t triggers = 0;
    for (const Body& b : bodies) triggers += b.trigger ? 1 : 0;
    // A pair farther apart on the sweep axis than both radii together cannot overlap: only the
    // bodies within reach are tested, in list order, so contacts come out as from every pair. With
    // few pairs the sort costs more than it saves, and every pair is tested instead.
    constexpr size_t SweepFromPairs = 4096;
    const bool sweeping = triggers * bodies.size() >= SweepFromPairs;
    const Sweep sweep = sweeping ? Sweep(bodies) : Sweep(std::vector<Body>{});
    std::vector<uint32_t> near;
    std::vector<uint32_t> all;
    if (!sweeping && triggers > 0) {
        all.resize(bodies.size());
        for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint32_t>(i);
    }
    for (size_t ai = 0; ai < bodies.size(); ++ai) {
        const Body& a = bodies[ai];
        if (statics != nullptr) {
            for (size_t i = 0; i < statics->Colliders.size(); ++i) {
                const SimStaticCollider& s = statics->Colliders[i];
                if (!a.trigger && !s.IsTrigger) continue;
                if (!SimPhysicsGeometry::SphereOverlaps(s.Shape, a.sphere.Center, a.sphere.Radius)) continue;
                now.push_back({a.entity, EntityHandle::None, static_cast<int32_t>(i)});
                infos.push_back({a.entity, EntityHandle::None, true, {static_cast<int32_t>(i), s.Layer, s.UserId, s.IsTrigger}});
            }
        }
        if (!a.trigger) continue;
        if (sweeping) sweep.Near(bodies, ai, near);
        for (const uint32_t bi : sweeping ? near : all) {
            const Body& b = bodies[bi];
            if (b.entity == a.entity || !SimPhysicsGeometry::SphereOverlaps(b.sphere, a.sphere.Center, a.sphere.Radius)) continue;
            now.push_back({a.entity, b.entity, -1});
            infos.push_back({a.entity, b.entity, false, {}});
        }
    }

    std::vector<SimTriggerContact> before;
    for (const auto& c : frame.ResolveList(scene.Contacts)) before.push_back(c);
    std::vector<SimTriggerInfo> entered;
    for (size_t i = 0; i < now.size(); ++i) {
        const bool known = std::binary_search(before.begin(), before.end(), now[i],
                                              [](const SimTriggerContact& x, const SimTriggerContact& y) { return Key(x) < Key(y); });
        if (!known) entered.push_back(infos[i]);
    }
    FrameList<SimTriggerContact> stored = frame.ResolveList(scene.Contacts);
    stored.Clear();
    for (const auto& c : now) stored.Add(c);

    for (const auto& info : entered) frame.Signals().Raise(&ISignalTriggerEntered::TriggerEntered, info);
}

}  // namespace Halvrek::SimKit
