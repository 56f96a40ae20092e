#include "platform/simkit/nav/SimPhysicsSystem.h"

#include <gtest/gtest.h>

#include "NavFrameFixture.h"
#include "platform/simkit/nav/SimPhysicsGeometry.h"

namespace Halvrek::SimKit {
namespace {

using NavTest::F;
using NavTest::V;

constexpr int32_t GroundMask = 1 << 1;

// Starts the next tick by hand so that a cast can be registered "before the physics step".
void BeginTick(Frame& frame) { frame.SetNumber(frame.Number() + 1); }

EntityHandle SpawnSphere(Frame& frame, FixedVector3 at, double radius, bool trigger, int32_t layer = 0) {
    const EntityHandle e = frame.Create();
    frame.Add(e, EntityTransform{at, FixedQuaternion::Identity});
    SimSphereCollider c;
    c.Radius = F(radius);
    c.IsTrigger = trigger;
    c.Layer = layer;
    frame.Add(e, c);
    return e;
}

TEST(SimPhysicsSystemTest, DownwardLineCastReturnsTheGroundPointAfterTheStep) {
    Frame frame(NavTest::MakeContext());
    SimPhysicsScene::SetStaticColliders(frame, NavTest::MapColliders);
    const EntityHandle ball = SpawnSphere(frame, V(3, 0.5, 4), 0.5, false, 1);

    BeginTick(frame);
    const int32_t ground = SimPhysicsScene::AddLineCast(frame, V(3, 10, 4), V(3, -10, 4), true, GroundMask, true);
    const int32_t all = SimPhysicsScene::AddLineCast(frame, V(3, 10, 4), V(3, -10, 4), true, -1, false);
    const int32_t nearest = SimPhysicsScene::AddLineCast(frame, V(3, 10, 4), V(3, -10, 4), false, -1, false);
    const int32_t water = SimPhysicsScene::AddLineCast(frame, V(3, 10, 4), V(3, -10, 4), true, 1 << 7, false);
    EXPECT_EQ(ground, 1);
    EXPECT_EQ(nearest, 3);
    EXPECT_TRUE(SimPhysicsScene::GetLineCastHits(frame, ground).empty());  // not resolved yet
    frame.Update();

    auto hits = SimPhysicsScene::GetLineCastHits(frame, ground);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_TRUE(hits[0].IsStatic);
    EXPECT_EQ(hits[0].Point, V(3, 0, 4));
    EXPECT_EQ(hits[0].Distance, F(10));
    EXPECT_EQ(hits[0].StaticData.Layer, 1);
    EXPECT_EQ(hits[0].StaticData.UserId, 100);
    // Every layer and entities: the ball on top first, then the ground.
    hits = SimPhysicsScene::GetLineCastHits(frame, all);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Entity, ball);
    EXPECT_EQ(hits[0].Point, V(3, 1, 4));  // the top of the ball
    EXPECT_TRUE(hits[1].IsStatic);
    EXPECT_EQ(SimPhysicsScene::GetLineCastHits(frame, nearest).size(), 1u);
    EXPECT_TRUE(SimPhysicsScene::GetLineCastHits(frame, water).empty());
    EXPECT_TRUE(SimPhysicsScene::GetLineCastHits(frame, 0).empty());
    EXPECT_TRUE(SimPhysicsScene::GetLineCastHits(frame, 99).empty());

    // Registered after the step: no hits. The next tick starts a new list: old indexes are gone.
    const int32_t late = SimPhysicsScene::AddLineCast(frame, V(3, 10, 4), V(3, -10, 4), true, GroundMask, true);
    EXPECT_TRUE(SimPhysicsScene::GetLineCastHits(frame, late).empty());
    frame.Simulate();
    EXPECT_TRUE(SimPhysicsScene::GetLineCastHits(frame, ground).empty());
}

TEST(SimPhysicsSystemTest, MovingSphereRaisesOneBeginContactPerEntry) {
    std::vector<SimTriggerInfo> heard;
    Frame frame(NavTest::MakeContext(&heard));
    SimPhysicsScene::SetStaticColliders(frame, NavTest::MapColliders);
    // A body walking through the static trigger box at x = 4.5 .. 5.5, above the ground.
    const EntityHandle walker = SpawnSphere(frame, V(0, 1.5, 0), 0.5, false);
    auto stepTo = [&](double x) {
        frame.GetPointer<EntityTransform>(walker)->Position.X = F(x);
        frame.Simulate();
    };
    for (double x = 0; x <= 10; x += 0.25) stepTo(x);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Entity, walker);
    EXPECT_TRUE(heard[0].IsStatic);
    EXPECT_EQ(heard[0].StaticData.Index, 1);
    EXPECT_EQ(heard[0].StaticData.Layer, 5);
    EXPECT_TRUE(heard[0].StaticData.IsTrigger);
    // Back through it: a second contact begins.
    for (double x = 10; x >= 0; x -= 0.25) stepTo(x);
    EXPECT_EQ(heard.size(), 2u);
}

TEST(SimPhysicsSystemTest, TriggerSpheresTouchGroundAndBodies) {
    std::vector<SimTriggerInfo> heard;
    Frame frame(NavTest::MakeContext(&heard));
    SimPhysicsScene::SetStaticColliders(frame, NavTest::MapColliders);
    const EntityHandle body = SpawnSphere(frame, V(12, 0.5, 12), 0.5, false);
    const EntityHandle arrow = SpawnSphere(frame, V(12, 5, 12), 0.25, true);
    // Falls onto the body, then onto the ground; stays there for a few ticks.
    for (double y : {5.0, 3.0, 1.5, 1.2, 0.9, 0.6, 0.2, 0.2, 0.2}) {
        frame.GetPointer<EntityTransform>(arrow)->Position.Y = F(y);
        frame.Simulate();
    }
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].Entity, arrow);
    EXPECT_EQ(heard[0].Other, body);
    EXPECT_FALSE(heard[0].IsStatic);
    EXPECT_EQ(heard[1].Entity, arrow);
    EXPECT_TRUE(heard[1].IsStatic);
    EXPECT_EQ(heard[1].StaticData.Layer, 1);
    EXPECT_TRUE(heard[1].Other.IsNone());
    // A body without a trigger never reports resting on the ground.
    for (const auto& h : heard) EXPECT_NE(h.Entity, body);
    // A destroyed and re-created entity in the same slot is a new contact.
    frame.Destroy(arrow);
    const EntityHandle again = SpawnSphere(frame, V(12, 0.2, 12), 0.25, true);
    frame.Simulate();
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard.back().Entity, again);
}

TEST(SimPhysicsSystemTest, SphereOverlapListsStaticsThenEntities) {
    Frame frame(NavTest::MakeContext());
    SimPhysicsScene::SetStaticColliders(frame, NavTest::MapColliders);
    const EntityHandle a = SpawnSphere(frame, V(1, 0.5, 0), 0.5, false, 2);
    const EntityHandle b = SpawnSphere(frame, V(-1, 0.5, 0), 0.5, true, 3);
    SpawnSphere(frame, V(9, 0.5, 0), 0.5, false, 2);  // far away
    auto hits = SimPhysicsScene::OverlapSphere(frame, V(0, 0.5, 0), F(2));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_TRUE(hits[0].IsStatic);  // the ground
    EXPECT_EQ(hits[1].Entity, a);
    EXPECT_EQ(hits[2].Entity, b);
    hits = SimPhysicsScene::OverlapSphere(frame, V(0, 0.5, 0), F(2), 1 << 3);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Entity, b);
    EXPECT_EQ(SimPhysicsScene::OverlapSphere(frame, V(0, 0.5, 0), F(2), -1, true).size(), 1u);
    EXPECT_TRUE(SimPhysicsScene::OverlapSphere(frame, V(0, 0.5, 0), F(-1)).empty());
}

TEST(SimPhysicsSystemTest, ContactsSurviveAFrameCopyAndRepeat) {
    std::vector<SimTriggerInfo> heardA;  // both frames share the context, so one recorder hears both
    Frame a(NavTest::MakeContext(&heardA));
    SimPhysicsScene::SetStaticColliders(a, NavTest::MapColliders);
    const EntityHandle w = SpawnSphere(a, V(3, 1.5, 0), 0.5, false);
    a.Simulate();
    a.GetPointer<EntityTransform>(w)->Position.X = F(5);
    a.Simulate();  // inside the trigger now
    ASSERT_EQ(heardA.size(), 1u);
    Frame b(a);
    a.Simulate();
    b.Simulate();  // the copy remembers the contact: nothing new on either side
    EXPECT_EQ(heardA.size(), 1u);
    EXPECT_EQ(a.CalculateChecksum(), b.CalculateChecksum());
    for (Frame* f : {&a, &b}) {
        f->GetPointer<EntityTransform>(w)->Position.X = F(0);
        f->Simulate();
        f->GetPointer<EntityTransform>(w)->Position.X = F(5);
        f->Simulate();
    }
    EXPECT_EQ(heardA.size(), 3u);
    EXPECT_EQ(a.CalculateChecksum(), b.CalculateChecksum());
}

// A crowd of triggers and bodies of mixed sizes, spread wider on one axis and then the other, some
// stacked on one point: the stored contacts are every overlapping (trigger, other) pair, in the
// order of a walk over every trigger and then every other body by ascending entity index (enough
// pairs that the sweep is used; the smaller scenes above test every pair).
TEST(SimPhysicsSystemTest, CrowdContactsAreEveryOverlappingPairInEntityOrder) {
    for (const bool wideOnX : {true, false}) {
        std::vector<SimTriggerInfo> heard;
        Frame frame(NavTest::MakeContext(&heard));
        std::vector<EntityHandle> spheres;
        uint32_t seed = 12345;
        auto next = [&](uint32_t range) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int32_t>((seed >> 8) % range);
        };
        for (int32_t i = 0; i < 120; ++i) {
            const double along = next(400) / 10.0 - 20, across = next(80) / 10.0 - 4;
            const double radius = (i % 7 == 0) ? 1.5 : 0.25 + next(4) / 8.0;
            const FixedVector3 at = i % 17 == 0 ? V(1, 5, 1) : (wideOnX ? V(along, 5 + next(3) / 2.0, across) : V(across, 5 + next(3) / 2.0, along));
            spheres.push_back(SpawnSphere(frame, at, radius, i % 3 == 0));
        }
        frame.Simulate();
        std::vector<std::pair<EntityHandle, EntityHandle>> expected;
        for (const EntityHandle a : spheres) {
            const SimSphereCollider& ca = *frame.GetPointer<SimSphereCollider>(a);
            if (!ca.IsTrigger) continue;
            const FixedVector3 pa = frame.GetPointer<EntityTransform>(a)->Position;
            for (const EntityHandle b : spheres) {
                if (b == a) continue;
                SimShape sb;
                sb.Shape = SimColliderShape::Sphere;
                sb.Center = frame.GetPointer<EntityTransform>(b)->Position;
                sb.Radius = frame.GetPointer<SimSphereCollider>(b)->Radius;
                if (SimPhysicsGeometry::SphereOverlaps(sb, pa, ca.Radius)) expected.emplace_back(a, b);
            }
        }
        ASSERT_GT(expected.size(), 40u);
        ASSERT_EQ(heard.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(heard[i].Entity, expected[i].first) << i;
            EXPECT_EQ(heard[i].Other, expected[i].second) << i;
        }
        const FrameList<SimTriggerContact> stored = frame.ResolveList(SimPhysicsScene::Get(frame).Contacts);
        ASSERT_EQ(stored.Count(), static_cast<int32_t>(expected.size()));
        for (int32_t i = 0; i < stored.Count(); ++i) EXPECT_EQ(stored.Get(i).Other, expected[static_cast<size_t>(i)].second);
    }
}

}  // namespace
}  // namespace Halvrek::SimKit
