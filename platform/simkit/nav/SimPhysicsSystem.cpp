#include "platform/simkit/nav/SimPhysicsSystem.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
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
    for (const Body& a : bodies) {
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
        for (const Body& b : bodies) {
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
