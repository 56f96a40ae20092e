/*
 * Stores line casts for the physics step and answers immediate casts and overlaps over static
 * colliders and entity spheres. Registering a cast or setting the static colliders makes the
 * singleton when it is missing. LineCast and OverlapSphere look it up without making it; when
 * there is none they skip static colliders and still test entities. Registered casts and their
 * hits belong to the tick in QueryTick, and the first registration of a new tick empties both
 * lists.
 */
#include "platform/simkit/nav/SimPhysicsScene.h"

#include <algorithm>

#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "platform/simkit/nav/NavMath.h"
#include "platform/simkit/nav/SimPhysicsGeometry.h"
#include "platform/simkit/nav/SimSphereCollider.h"
#include "platform/simkit/nav/SimStaticColliders.h"

namespace Halvrek::SimKit {

namespace {

// The range test comes first because shifting a 32-bit value by 32 or more is undefined; a layer
// outside 0..31 matches no mask. Mask 5 sees layers 0 and 2, and -1 sees all 32.
bool InMask(int32_t mask, int32_t layer) {
    return layer >= 0 && layer <= 31 && ((static_cast<uint32_t>(mask) >> static_cast<uint32_t>(layer)) & 1u) != 0;
}

SimStaticColliderData DataOf(const SimStaticCollider& c, int32_t index) { return {index, c.Layer, c.UserId, c.IsTrigger}; }

// A hit with its sort keys. The fraction is kept because Distance is cut to a raw step, so hits at
// different fractions can share one Distance.
struct Ranked {
    int64_t fraction;
    int32_t kind;   // 0 static, 1 entity
    int32_t index;  // collider index or entity index
    SimPhysicsHit hit;
};

}  // namespace

SimPhysicsScene& SimPhysicsScene::Get(Frame& frame) {
    if (SimPhysicsScene* scene = frame.TryGetSingletonPointer<SimPhysicsScene>()) return *scene;
    const EntityHandle e = frame.Create();
    SimPhysicsScene scene;
    scene.Queries = frame.AllocateList<SimLineCastQuery>(8).Ptr();
    scene.Hits = frame.AllocateList<SimPhysicsHit>(8).Ptr();
    scene.Contacts = frame.AllocateList<SimTriggerContact>(8).Ptr();
    frame.Add(e, scene);
    // Looked up again because the local scene ends with this call, while callers write through the
    // returned reference.
    return *frame.TryGetSingletonPointer<SimPhysicsScene>();
}

void SimPhysicsScene::OnRemoved(Frame& frame, EntityHandle, SimPhysicsScene* scene) {
    frame.FreeList(scene->Queries.Ref);
    frame.FreeList(scene->Hits.Ref);
    frame.FreeList(scene->Contacts.Ref);
}

void SimPhysicsScene::SetStaticColliders(Frame& frame, SimStaticCollidersRef colliders) { Get(frame).StaticColliders = colliders; }

int32_t SimPhysicsScene::AddLineCast(Frame& frame, const FixedVector3& start, const FixedVector3& end, bool allHits, int32_t layerMask,
                                     bool staticOnly) {
    SimPhysicsScene& scene = Get(frame);
    FrameList<SimLineCastQuery> queries = frame.ResolveList(scene.Queries);
    // Hits are cleared along with the queries because FirstHit indexes into them. Later casts of
    // the same tick find QueryTick equal and append.
    if (scene.QueryTick != frame.Number()) {
        queries.Clear();
        frame.ResolveList(scene.Hits).Clear();
        scene.QueryTick = frame.Number();
    }
    SimLineCastQuery q;
    q.LayerMask = layerMask;
    q.AllHits = allHits;
    q.StaticOnly = staticOnly;
    q.Start = start;
    q.End = end;
    // 0 tells the caller that the list did not take the query. Otherwise the new count serves as
    // the index, 1 for the first.
    if (!queries.Add(q)) return 0;
    return queries.Count();
}

std::vector<SimPhysicsHit> SimPhysicsScene::GetLineCastHits(Frame& frame, int32_t queryIndex) {
    std::vector<SimPhysicsHit> out;
    const SimPhysicsScene* scene = frame.TryGetSingletonPointer<SimPhysicsScene>();
    // Until a cast is registered in a new tick, the lists can still hold the previous tick's data,
    // which this check rejects.
    if (scene == nullptr || scene->QueryTick != frame.Number()) return out;
    const SimLineCastQuery* q = frame.ResolveList(scene->Queries).GetPointer(queryIndex - 1);
    if (q == nullptr || q->HitCount <= 0) return out;
    const FrameList<SimPhysicsHit> hits = frame.ResolveList(scene->Hits);
    // A query owns one run of the shared list: FirstHit 3 with HitCount 2 reads entries 3 and 4.
    for (int32_t i = 0; i < q->HitCount; ++i) {
        SimPhysicsHit h;
        if (hits.TryGet(q->FirstHit + i, h)) out.push_back(h);
    }
    return out;
}

std::vector<SimPhysicsHit> SimPhysicsScene::LineCast(Frame& frame, const FixedVector3& start, const FixedVector3& end, bool allHits,
                                                     int32_t layerMask, bool staticOnly) {
    std::vector<Ranked> found;
    // The ends as the geometry sees them (within the map range), so the length cannot overflow.
    const FixedVector3 from = SimPhysicsGeometry::PointAt(start, end, 0), to = SimPhysicsGeometry::PointAt(start, end, SimPhysicsGeometry::FractionOne);
    const int64_t length = (to - from).Magnitude().RawValue;
    auto add = [&](int64_t fraction, int32_t kind, int32_t index, SimPhysicsHit hit) {
        hit.Point = SimPhysicsGeometry::PointAt(start, end, fraction);
        // Length times fraction can exceed 64 bits, hence the wide product. A length of 10 units
        // (raw 655360) at fraction 2^30 gives raw 163840, or 2.5 units.
        hit.Distance = FixedPoint::FromRaw(static_cast<int64_t>(static_cast<__int128>(length) * fraction / SimPhysicsGeometry::FractionOne));
        found.push_back({fraction, kind, index, hit});
    };
    const SimPhysicsScene* scene = frame.TryGetSingletonPointer<SimPhysicsScene>();
    if (scene != nullptr) {
        if (const SimStaticColliders* statics = frame.Assets().Resolve(scene->StaticColliders)) {
            for (size_t i = 0; i < statics->Colliders.size(); ++i) {
                const SimStaticCollider& c = statics->Colliders[i];
                if (!InMask(layerMask, c.Layer)) continue;
                if (auto f = SimPhysicsGeometry::SegmentCast(c.Shape, start, end)) {
                    SimPhysicsHit h;
                    h.IsStatic = true;
                    h.StaticData = DataOf(c, static_cast<int32_t>(i));
                    add(*f, 0, static_cast<int32_t>(i), h);
                }
            }
        }
    }
    if (!staticOnly) {
        for (auto& f : frame.Filter<EntityTransform, SimSphereCollider>()) {
            const SimSphereCollider* c = f.Get<SimSphereCollider>();
            if (!InMask(layerMask, c->Layer)) continue;
            SimShape s;
            s.Shape = SimColliderShape::Sphere;
            s.Center = f.Get<EntityTransform>()->Position;
            s.Radius = c->Radius;
            if (auto fr = SimPhysicsGeometry::SegmentCast(s, start, end)) {
                SimPhysicsHit h;
                h.Entity = f.Entity;
                add(*fr, 1, f.Entity.Index, h);
            }
        }
    }
    // std::sort does not keep the order of equal elements, so ties go on to kind and index: at one
    // fraction, static collider 7 comes before entity 2.
    std::sort(found.begin(), found.end(), [](const Ranked& a, const Ranked& b) {
        return std::tie(a.fraction, a.kind, a.index) < std::tie(b.fraction, b.kind, b.index);
    });
    std::vector<SimPhysicsHit> out;
    for (const auto& r : found) {
        out.push_back(r.hit);
        // The nearest hit is known once the list is sorted, so allHits false saves no tests and
        // just cuts the result here.
        if (!allHits) break;
    }
    return out;
}

std::vector<SimPhysicsHit> SimPhysicsScene::OverlapSphere(Frame& frame, const FixedVector3& center, FixedPoint radius, int32_t layerMask,
                                                          bool staticOnly) {
    std::vector<SimPhysicsHit> out;
    // Without this, SphereOverlaps would clamp a negative radius to 0 and test a point. A radius
    // of 0 passes and does exactly that.
    if (radius.RawValue < 0) return out;
    const SimPhysicsScene* scene = frame.TryGetSingletonPointer<SimPhysicsScene>();
    if (scene != nullptr) {
        if (const SimStaticColliders* statics = frame.Assets().Resolve(scene->StaticColliders)) {
            for (size_t i = 0; i < statics->Colliders.size(); ++i) {
                const SimStaticCollider& c = statics->Colliders[i];
                if (!InMask(layerMask, c.Layer) || !SimPhysicsGeometry::SphereOverlaps(c.Shape, center, radius)) continue;
                SimPhysicsHit h;
                h.IsStatic = true;
                h.StaticData = DataOf(c, static_cast<int32_t>(i));
                // For a static collider Point is the query's centre; an entity hit below carries
                // the centre of its own sphere. Neither is the place of contact.
                h.Point = center;
                out.push_back(h);
            }
        }
    }
    // No sort follows, so entities come out in the order the filter yields them, after the static
    // hits.
    if (!staticOnly) {
        for (auto& f : frame.Filter<EntityTransform, SimSphereCollider>()) {
            const SimSphereCollider* c = f.Get<SimSphereCollider>();
            if (!InMask(layerMask, c->Layer)) continue;
            SimShape s;
            s.Shape = SimColliderShape::Sphere;
            s.Center = f.Get<EntityTransform>()->Position;
            s.Radius = c->Radius;
            if (!SimPhysicsGeometry::SphereOverlaps(s, center, radius)) continue;
            SimPhysicsHit h;
            h.Entity = f.Entity;
            h.Point = s.Center;
            out.push_back(h);
        }
    }
    return out;
}

}  // namespace Halvrek::SimKit
