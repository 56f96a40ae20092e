#include "platform/simkit/nav/SimNavigationSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "NavFrameFixture.h"

namespace Halvrek::SimKit {
namespace {

using NavTest::F;
using NavTest::V;

FixedPoint Ground(const Frame& frame, EntityHandle a, EntityHandle b) {
    return FixedVector3::GroundDistance(frame.Get<EntityTransform>(a).Position, frame.Get<EntityTransform>(b).Position);
}

TEST(SimNavigationSystemTest, AgentWalksAroundTheObstacleAndStopsOnArrival) {
    Frame frame(NavTest::MakeContext());
    const EntityHandle e = NavTest::SpawnWalker(frame, V(2, 0, 10), F(4));
    const SimNavMesh* mesh = frame.Assets().Resolve(NavTest::FieldMesh);
    ASSERT_NE(mesh, nullptr);
    frame.GetPointer<SimPathAgent>(e)->SetTarget(V(18, 0, 10), NavTest::FieldMesh);
    EXPECT_TRUE(frame.Get<SimPathAgent>(e).IsActive());
    EXPECT_EQ(frame.Get<SimPathAgent>(e).WaypointIndex, 0);

    std::vector<int32_t> indexes;
    int ticks = 0;
    while (frame.Get<SimPathAgent>(e).IsActive() && ticks < 400) {
        frame.Simulate();
        ++ticks;
        const auto& agent = frame.Get<SimPathAgent>(e);
        if (indexes.empty() || indexes.back() != agent.WaypointIndex) indexes.push_back(agent.WaypointIndex);
        // Never inside the obstacle.
        EXPECT_GE(mesh->FindPolygon(frame.Get<EntityTransform>(e).Position), 0) << "tick " << ticks;
    }
    const auto& agent = frame.Get<SimPathAgent>(e);
    EXPECT_FALSE(agent.IsActive());
    EXPECT_EQ(agent.Status, SimNavPathStatus::Complete);
    EXPECT_EQ(indexes, (std::vector<int32_t>{1, 2, 3}));  // (8,4), (12,4), then the target
    ASSERT_EQ(agent.WaypointCount(frame), 4);
    FixedVector3 corner;
    ASSERT_TRUE(agent.TryGetWaypoint(frame, 1, corner));
    EXPECT_EQ(corner, V(8, 0, 4));
    EXPECT_LE(FixedVector3::GroundDistance(frame.Get<EntityTransform>(e).Position, V(18, 0, 10)), SimNavigationSystem::ArrivalTolerance);
    EXPECT_EQ(frame.Get<SimSteering>(e).Velocity, FixedVector2::Zero);
    // About 21 units at 4 per second, 15 ticks a second.
    EXPECT_GT(ticks, 75);
    EXPECT_LT(ticks, 90);
    // Arrived: further ticks change nothing.
    const uint64_t before = frame.CalculateChecksum();
    frame.Simulate();
    frame.SetNumber(frame.Number() - 1);
    EXPECT_EQ(frame.CalculateChecksum(), before);
}

TEST(SimNavigationSystemTest, StopZeroesTheVelocityAndRetargetingReplans) {
    Frame frame(NavTest::MakeContext());
    const EntityHandle e = NavTest::SpawnWalker(frame, V(2, 0, 2), F(3));
    frame.GetPointer<SimPathAgent>(e)->SetTarget(V(2, 0, 18), NavTest::FieldMesh);
    for (int i = 0; i < 5; ++i) frame.Simulate();
    EXPECT_NE(frame.Get<SimSteering>(e).Velocity, FixedVector2::Zero);
    frame.GetPointer<SimPathAgent>(e)->Stop(frame, e);
    EXPECT_FALSE(frame.Get<SimPathAgent>(e).IsActive());
    EXPECT_EQ(frame.Get<SimSteering>(e).Velocity, FixedVector2::Zero);
    const FixedVector3 stoppedAt = frame.Get<EntityTransform>(e).Position;
    frame.Simulate();
    EXPECT_EQ(frame.Get<EntityTransform>(e).Position, stoppedAt);
    // A new target plans from where the agent stands; point 0 of the path is that position.
    frame.GetPointer<SimPathAgent>(e)->SetTarget(V(6, 0, 2), NavTest::FieldMesh);
    EXPECT_EQ(frame.Get<SimPathAgent>(e).WaypointIndex, 0);
    frame.Simulate();
    EXPECT_EQ(frame.Get<SimPathAgent>(e).WaypointIndex, 1);
    FixedVector3 first;
    ASSERT_TRUE(frame.Get<SimPathAgent>(e).TryGetWaypoint(frame, 0, first));
    EXPECT_EQ(first, stoppedAt);
    EXPECT_EQ(frame.Get<SimPathAgent>(e).Target, V(6, 0, 2));
}

TEST(SimNavigationSystemTest, CrossingAgentsAvoidByPriority) {
    struct Run {
        FixedPoint minGap;
        FixedPoint maxDriftA;
        FixedPoint maxDriftB;
        bool bothArrived;
    };
    auto run = [](int32_t priorityA, int32_t priorityB) {
        Frame frame(NavTest::MakeContext());
        // Head-on along z = 18 (top strip of the field, no obstacle in between).
        const EntityHandle a = NavTest::SpawnWalker(frame, V(1, 0, 18), F(3), priorityA);
        const EntityHandle b = NavTest::SpawnWalker(frame, V(19, 0, 18), F(3), priorityB);
        frame.GetPointer<SimPathAgent>(a)->SetTarget(V(19, 0, 18), NavTest::FieldMesh);
        frame.GetPointer<SimPathAgent>(b)->SetTarget(V(1, 0, 18), NavTest::FieldMesh);
        Run r{F(100), {}, {}, false};
        for (int i = 0; i < 300; ++i) {
            frame.Simulate();
            r.minGap = std::min(r.minGap, Ground(frame, a, b));
            r.maxDriftA = std::max(r.maxDriftA, FixedMath::Abs(frame.Get<EntityTransform>(a).Position.Z - F(18)));
            r.maxDriftB = std::max(r.maxDriftB, FixedMath::Abs(frame.Get<EntityTransform>(b).Position.Z - F(18)));
            if (!frame.Get<SimPathAgent>(a).IsActive() && !frame.Get<SimPathAgent>(b).IsActive()) {
                r.bothArrived = true;
                break;
            }
        }
        return r;
    };
    const Run ranked = run(60, 10);
    EXPECT_TRUE(ranked.bothArrived);
    EXPECT_EQ(ranked.maxDriftA, FixedPoint::Zero);  // the higher priority keeps its line
    EXPECT_GT(ranked.maxDriftB, F(0.5));            // the lower one goes round it
    EXPECT_GT(ranked.minGap, F(0.8));               // radii 0.5 + 0.5: no real overlap

    const Run equal = run(30, 30);
    EXPECT_TRUE(equal.bothArrived);
    EXPECT_GT(equal.maxDriftA, F(0.2));
    // Both give way, the same amount up to rounding (flooring is not symmetric about zero).
    EXPECT_NEAR(static_cast<double>(equal.maxDriftA.RawValue), static_cast<double>(equal.maxDriftB.RawValue), 64.0);
    EXPECT_GT(equal.minGap, F(0.8));
}

TEST(SimNavigationSystemTest, UnreachableOffMeshAndDegenerateTargetsAreHandled) {
    Frame frame(NavTest::MakeContext());
    // Another island: walks to the nearest reachable point and stops there.
    const EntityHandle island = NavTest::SpawnWalker(frame, V(1, 0, 2), F(4));
    frame.GetPointer<SimPathAgent>(island)->SetTarget(V(12, 0, 2), NavTest::IslandsMesh);
    // Off the mesh: clamped to the nearest mesh point.
    const EntityHandle off = NavTest::SpawnWalker(frame, V(2, 0, 2), F(4));
    frame.GetPointer<SimPathAgent>(off)->SetTarget(V(2, 7, -5), NavTest::FieldMesh);
    // A mesh without polygons, and a mesh id naming no asset.
    const EntityHandle empty = NavTest::SpawnWalker(frame, V(3, 0, 3), F(4));
    frame.GetPointer<SimPathAgent>(empty)->SetTarget(V(5, 0, 5), NavTest::EmptyMesh);
    const EntityHandle missing = NavTest::SpawnWalker(frame, V(3, 0, 5), F(4));
    frame.GetPointer<SimPathAgent>(missing)->SetTarget(V(5, 0, 5), SimNavMeshRef{SimAssetId(999)});

    for (int i = 0; i < 60; ++i) frame.Simulate();
    const auto& a = frame.Get<SimPathAgent>(island);
    EXPECT_EQ(a.Status, SimNavPathStatus::Partial);
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(a.Destination, V(4, 0, 2));
    EXPECT_LE(FixedVector3::GroundDistance(frame.Get<EntityTransform>(island).Position, V(4, 0, 2)), SimNavigationSystem::ArrivalTolerance);

    const auto& o = frame.Get<SimPathAgent>(off);
    EXPECT_EQ(o.Status, SimNavPathStatus::Complete);
    EXPECT_EQ(o.Destination, V(2, 0, 0));
    EXPECT_FALSE(o.IsActive());

    for (EntityHandle e : {empty, missing}) {
        EXPECT_EQ(frame.Get<SimPathAgent>(e).Status, SimNavPathStatus::Failed);
        EXPECT_FALSE(frame.Get<SimPathAgent>(e).IsActive());
        EXPECT_EQ(frame.Get<EntityTransform>(e).Position.X, F(3));  // did not move
        EXPECT_EQ(frame.Get<SimSteering>(e).Velocity, FixedVector2::Zero);
    }
}

TEST(SimNavigationSystemTest, RunsAreRepeatableAndAFrameCopyContinuesAlike) {
    auto scenario = [](Frame& frame) {
        for (int i = 0; i < 6; ++i) {
            const EntityHandle e = NavTest::SpawnWalker(frame, V(1 + i * 0.5, 0, 1 + i * 3), F(2 + i % 3), i * 15);
            frame.GetPointer<SimPathAgent>(e)->SetTarget(V(19 - i * 0.5, 0, 19 - i * 3), NavTest::FieldMesh);
        }
    };
    Frame first(NavTest::MakeContext());
    Frame second(NavTest::MakeContext());
    scenario(first);
    scenario(second);
    std::vector<uint64_t> sums;
    for (int i = 0; i < 40; ++i) {
        first.Simulate();
        second.Simulate();
        sums.push_back(first.CalculateChecksum());
        ASSERT_EQ(sums.back(), second.CalculateChecksum()) << "tick " << i;
    }
    Frame copy(first);
    for (int i = 0; i < 80; ++i) {
        first.Simulate();
        copy.Simulate();
        ASSERT_EQ(first.CalculateChecksum(), copy.CalculateChecksum()) << "tick " << 40 + i;
    }
    EXPECT_NE(sums.front(), sums.back());  // things did move

    // A snapshot restored into a fresh frame walks on exactly like the original.
    Frame restored(NavTest::MakeContext());
    ASSERT_TRUE(restored.RestoreSnapshot(first.Snapshot()));
    EXPECT_EQ(restored.CalculateChecksum(), first.CalculateChecksum());
    for (int i = 0; i < 20; ++i) {
        first.Simulate();
        restored.Simulate();
    }
    EXPECT_EQ(restored.CalculateChecksum(), first.CalculateChecksum());
}

TEST(SimNavigationSystemTest, AgentsTurnTowardTheirMotionAtTheirAngularSpeed) {
    Frame frame(NavTest::MakeContext());
    const EntityHandle turning = NavTest::SpawnWalker(frame, V(2, 0, 18), F(3));  // 360 degrees/s from its config
    const EntityHandle fixed = NavTest::SpawnWalker(frame, V(2, 0, 14), F(3));
    frame.GetPointer<SimPathAgent>(fixed)->AngularSpeed = FixedPoint::Zero;
    frame.GetPointer<SimPathAgent>(turning)->SetTarget(V(7, 0, 18), NavTest::FieldMesh);  // along +X
    frame.GetPointer<SimPathAgent>(fixed)->SetTarget(V(7, 0, 14), NavTest::FieldMesh);
    frame.Simulate();
    // One tick of 1/15 s turns by 24 degrees out of the 90 needed.
    const FixedPoint first = FixedQuaternion::Angle(FixedQuaternion::Identity, frame.Get<EntityTransform>(turning).Rotation);
    EXPECT_NEAR(static_cast<double>(first.RawValue) / 65536.0, 24.0, 0.1);
    for (int i = 0; i < 5; ++i) frame.Simulate();
    const FixedVector3 forward = frame.Get<EntityTransform>(turning).Forward();
    EXPECT_GT(forward.X, F(0.999));
    EXPECT_EQ(frame.Get<EntityTransform>(fixed).Rotation, FixedQuaternion::Identity);
}

// A frame remembers its agents' last turns: one whose rotation was written between two ticks (an
// aim, a spawn, a restored snapshot) turns from that rotation, exactly as a fresh copy that
// remembers nothing.
TEST(SimNavigationSystemTest, ATurnStartsFromARotationWrittenBetweenTicks) {
    Frame frame(NavTest::MakeContext());
    const EntityHandle walker = NavTest::SpawnWalker(frame, V(2, 0, 18), F(3));
    frame.GetPointer<SimPathAgent>(walker)->SetTarget(V(17, 0, 18), NavTest::FieldMesh);  // along +X
    for (int i = 0; i < 8; ++i) frame.Simulate();  // turned to its motion, walking straight
    const FixedQuaternion settled = frame.Get<EntityTransform>(walker).Rotation;
    for (const FixedPoint yaw : {F(200), F(95), F(90)}) {
        frame.GetPointer<EntityTransform>(walker)->Rotation = FixedQuaternion::Euler(FixedPoint::Zero, yaw, FixedPoint::Zero);
        Frame fresh(frame);
        frame.Simulate();
        fresh.Simulate();
        EXPECT_EQ(frame.Get<EntityTransform>(walker).Rotation, fresh.Get<EntityTransform>(walker).Rotation) << "yaw (raw) " << yaw.RawValue;
        EXPECT_EQ(frame.Get<EntityTransform>(walker).Position, fresh.Get<EntityTransform>(walker).Position);
    }
    // The last write was within one step of the motion: the agent faces it again.
    EXPECT_LE(FixedQuaternion::Angle(frame.Get<EntityTransform>(walker).Rotation, settled), F(0.01));
}

TEST(SimNavigationSystemTest, RemovingTheAgentFreesItsWaypoints) {
    Frame frame(NavTest::MakeContext());
    const EntityHandle e = NavTest::SpawnWalker(frame, V(2, 0, 10), F(4));
    frame.GetPointer<SimPathAgent>(e)->SetTarget(V(18, 0, 10), NavTest::FieldMesh);
    frame.Simulate();
    const FrameListPtr<FixedVector3> list = frame.Get<SimPathAgent>(e).Waypoints;
    ASSERT_TRUE(frame.ResolveList(list).IsValid());
    frame.Remove<SimPathAgent>(e);
    EXPECT_FALSE(frame.ResolveList(list).IsValid());
    const FixedVector3 at = frame.Get<EntityTransform>(e).Position;
    frame.Simulate();  // an entity with steering and avoidance but no agent is just an obstacle
    EXPECT_EQ(frame.Get<EntityTransform>(e).Position, at);
}

}  // namespace
}  // namespace Halvrek::SimKit
