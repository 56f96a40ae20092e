#pragma once
// The physics scene of a frame (a singleton component, made on first use): the map's static
// colliders, this tick's line casts with their hits, and the trigger contacts of the last step.
//
// Line casts are registered before the physics step (SimPhysicsSystem) of a tick and get their hits
// in that step; the hits can be read for the rest of the tick. Query indexes count from 1 within a
// tick (0 is never a query); the list starts again with the first registration of the next tick. A
// cast registered after the step of its tick gets no hits.
//
// Hits are ordered by distance from the start; on equal distance static colliders come first (by
// index), then entities (by index). With allHits false only the nearest hit is kept. Casts and
// overlaps see colliders whose layer bit is in the mask, triggers included.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/ComponentRegistry.h"
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameHeapRef.h"
#include "platform/simkit/nav/SimStaticCollidersRef.h"
#include "platform/simkit/nav/SimTriggerInfo.h"

namespace Halvrek::SimKit {

class Frame;

struct SimLineCastQuery {
    int32_t LayerMask = -1;
    FrameBool AllHits;
    FrameBool StaticOnly;
    int32_t FirstHit = 0;
    int32_t HitCount = -1;  // -1 until resolved
    FixedVector3 Start;
    FixedVector3 End;
    constexpr bool operator==(const SimLineCastQuery&) const = default;
    static constexpr auto Fields = FieldTable{Field{"LayerMask", &SimLineCastQuery::LayerMask}, Field{"AllHits", &SimLineCastQuery::AllHits},
                                              Field{"StaticOnly", &SimLineCastQuery::StaticOnly}, Field{"FirstHit", &SimLineCastQuery::FirstHit},
                                              Field{"HitCount", &SimLineCastQuery::HitCount}, Field{"Start", &SimLineCastQuery::Start},
                                              Field{"End", &SimLineCastQuery::End}};
};

// One collider met by a line cast or an overlap query. Distance is 0 for overlaps.
struct SimPhysicsHit {
    FrameBool IsStatic;
    SimStaticColliderData StaticData;  // for a static collider
    EntityHandle Entity;               // for an entity's collider
    FixedPoint Distance;
    FixedVector3 Point;
    constexpr bool operator==(const SimPhysicsHit&) const = default;
    static constexpr auto Fields = FieldTable{Field{"IsStatic", &SimPhysicsHit::IsStatic}, Field{"StaticData", &SimPhysicsHit::StaticData},
                                              Field{"Entity", &SimPhysicsHit::Entity}, Field{"Distance", &SimPhysicsHit::Distance},
                                              Field{"Point", &SimPhysicsHit::Point}};
};

// A contact of an entity's collider with a static collider (StaticIndex >= 0) or another entity.
struct SimTriggerContact {
    EntityHandle Entity;
    EntityHandle Other;
    int32_t StaticIndex = -1;
    constexpr bool operator==(const SimTriggerContact&) const = default;
    static constexpr auto Fields = FieldTable{Field{"Entity", &SimTriggerContact::Entity}, Field{"Other", &SimTriggerContact::Other},
                                              Field{"StaticIndex", &SimTriggerContact::StaticIndex}};
};

struct SimPhysicsScene {
    static constexpr std::string_view TypeName = "SimPhysicsScene";
    static constexpr ComponentFlags Flags = ComponentFlags::Singleton;

    int32_t QueryTick = -1;
    FrameListPtr<SimLineCastQuery> Queries;
    FrameListPtr<SimPhysicsHit> Hits;
    FrameListPtr<SimTriggerContact> Contacts;
    SimStaticCollidersRef StaticColliders;

    // The frame's scene, made with empty lists when there is none yet.
    static SimPhysicsScene& Get(Frame& frame);
    static void SetStaticColliders(Frame& frame, SimStaticCollidersRef colliders);

    // Registers a cast for this tick's physics step; returns its index (>= 1).
    static int32_t AddLineCast(Frame& frame, const FixedVector3& start, const FixedVector3& end, bool allHits, int32_t layerMask,
                               bool staticOnly);
    // The hits of a query of this tick, in order; empty for an unknown, unresolved or old query.
    [[nodiscard]] static std::vector<SimPhysicsHit> GetLineCastHits(Frame& frame, int32_t queryIndex);
    // A cast resolved at once against the current positions.
    [[nodiscard]] static std::vector<SimPhysicsHit> LineCast(Frame& frame, const FixedVector3& start, const FixedVector3& end, bool allHits,
                                                             int32_t layerMask, bool staticOnly);
    // Every collider touching the sphere: static ones by index, then entities by index.
    [[nodiscard]] static std::vector<SimPhysicsHit> OverlapSphere(Frame& frame, const FixedVector3& center, FixedPoint radius,
                                                                  int32_t layerMask = -1, bool staticOnly = false);

    static void OnRemoved(Frame& frame, EntityHandle entity, SimPhysicsScene* scene);

    static constexpr auto Fields = FieldTable{Field{"QueryTick", &SimPhysicsScene::QueryTick}, Field{"Queries", &SimPhysicsScene::Queries},
                                              Field{"Hits", &SimPhysicsScene::Hits}, Field{"Contacts", &SimPhysicsScene::Contacts},
                                              Field{"StaticColliders", &SimPhysicsScene::StaticColliders}};
};

}  // namespace Halvrek::SimKit
