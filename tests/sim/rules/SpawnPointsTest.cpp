/*
 * Checks where a new squad appears under each spawn strategy. Each controller reads the frame
 * through GetPoint with a team, a flag for whether a target was given and the target position, and
 * returns a position with a rotation, or a default point when it finds nothing to spawn at.
 * Strategies that choose at random draw from the frame's shared generator, so the tests also check
 * how many numbers are drawn and in what order. The last test goes through ArmySpawnSystem, which
 * picks the strategy from the battle controller's spawn type.
 */
#include <gtest/gtest.h>

#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/armies/ArmySpawnSystem.h"
#include "sim/rules/armies/AtPointBuildingZoneSquadSpawnController.h"
#include "sim/rules/armies/BaseSquadSpawnController.h"
#include "sim/rules/armies/PlayerHelper.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/Team.h"
#include "tests/sim/rules/ArmyFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;

FixedVector3 V(int32_t x, int32_t y, int32_t z) {
    return {FixedPoint::FromInt(x), FixedPoint::FromInt(y), FixedPoint::FromInt(z)};
}

// A building of the team at pos with one spawn point (its own position shifted by 100 in X).
EntityHandle Building(SimKit::Frame& frame, int32_t team, FixedVector3 pos, int32_t health = 10) {
    const EntityHandle e = frame.Create();
    frame.Add(e, Team{team, e.Index, {}});
    SimKit::EntityTransform t;
    t.Position = pos;
    frame.Add(e, t);
    Body body;
    body.CurrentHealth = FixedPoint::FromInt(health);
    frame.Add(e, body);
    SpawnHolder holder;
    SimKit::FrameList<PointWithRotation> points = frame.AllocateList<PointWithRotation>(1);
    // The large shift makes a result name its building: a building at -10 answers with 90 and one
    // at 10 with 110. It also keeps the spawn point apart from the building's own position.
    points.Add(PointWithRotation{pos + V(100, 0, 0), V(0, 45, 0)});
    holder.Points(points.Ptr());
    frame.Add(e, holder);
    return e;
}

TEST(SquadSpawnPoints, SinglePointCyclesThroughTheArmyPoints) {
    ArmyWorld world;
    SimKit::Frame frame = world.Make();
    const SinglePointSquadSpawnController single;
    EXPECT_EQ(single.GetPoint(frame, 0, false, {}), PointWithRotation{}) << "no army";
    frame.Signals().Raise(&ISignalSpawnArmy::SpawnArmy, 0, PlayerHelper::AllocateArmySlots(frame, std::vector<DeckSlot>{}),
                          FixedPoint::One);
    // The army has two spawn points and each call moves on to the next, so the third call is back
    // at the first. The target (9, 9, 9) has no influence.
    const FixedPoint xs[] = {FixedPoint::Zero, FixedPoint::FromInt(5), FixedPoint::Zero};
    for (const FixedPoint x : xs) {
        const PointWithRotation p = single.GetPoint(frame, 0, true, V(9, 9, 9));
        EXPECT_EQ(p.Position, (FixedVector3{x, FixedPoint::Zero, FixedPoint::FromInt(-30)}));
    }
    SpawnHolder empty;
    // A holder without points gives the default point and does not advance its counter.
    EXPECT_EQ(BaseSquadSpawnController::GetPoint(frame, empty), PointWithRotation{});
    EXPECT_EQ(empty.IdNextSpawnPoint, 0);
}

TEST(SquadSpawnPoints, NearBuildingTakesTheNearestStandingBuilding) {
    ArmyWorld world;
    SimKit::Frame frame = world.Make();
    const NearBuildingSquadSpawnController near;
    Building(frame, 0, V(-10, 0, 0));
    Building(frame, 0, V(10, 0, 0));
    Building(frame, 1, V(1, 0, 0));             // the opponent's
    // Only 1 away from the first target, as is the opponent's building, so either would win if
    // health or team were ignored.
    const EntityHandle fallen = Building(frame, 0, V(0, 0, 1), 0);  // destroyed
    EXPECT_EQ(near.GetPoint(frame, 0, true, V(0, 0, 0)).Position, V(90, 0, 0)) << "equidistant: the first found";
    // Distance is measured to the building, not to its spawn point. From 7 the building at 10 is
    // nearest, although the other building's point at 90 is closer than this one's at 110.
    EXPECT_EQ(near.GetPoint(frame, 0, true, V(7, 0, 0)).Position, V(110, 0, 0));
    EXPECT_EQ(near.GetPoint(frame, 0, true, V(7, 0, 0)).Rotation, V(0, 45, 0));

    // Without a target: one random draw among the standing buildings.
    SimKit::FrameRandom expected = Globals(frame).RngSession;
    // The copied generator repeats the draw the controller is about to make: 0 or 1, an index into
    // the standing buildings in the order they were found.
    const int32_t pick = expected.Next(0, 2);
    EXPECT_EQ(near.GetPoint(frame, 0, false, {}).Position, pick == 0 ? V(90, 0, 0) : V(110, 0, 0));
    // Equal states prove that exactly one number was used. An extra draw would shift later random
    // results in the battle.
    EXPECT_EQ(Globals(frame).RngSession.State, expected.State);

    // Destroys all of team 0's buildings while the opponent's stays up, so no candidate is left.
    for (auto& f : frame.Filter<Team, Body>()) {
        if (f.Get<Team>()->ID == 0) f.Get<Body>()->CurrentHealth = FixedPoint::Zero;
    }
    (void)fallen;
    const uint64_t state = Globals(frame).RngSession.State;
    EXPECT_EQ(near.GetPoint(frame, 0, true, V(0, 0, 0)), PointWithRotation{});
    EXPECT_EQ(near.GetPoint(frame, 0, false, {}), PointWithRotation{});
    EXPECT_EQ(Globals(frame).RngSession.State, state) << "no building, no draw";
}

TEST(SquadSpawnPoints, BuildingZonesClampTheTargetOrDrawAPlace) {
    ArmyWorld world;
    world.map->_team0.SpawnDirection = V(0, 30, 0);
    world.map->_team1.SpawnDirection = V(0, 210, 0);
    SimKit::Frame frame = world.Make();
    const AtPointBuildingZoneSquadSpawnController zones;
    EXPECT_EQ(zones.GetPoint(frame, 0, true, V(1, 1, 1)), PointWithRotation{}) << "no portal";

    const EntityHandle portal = frame.Create();
    frame.Add(portal, Team{0, portal.Index, {}});
    // The zone strategy finds its zones through the team's portal. This one has no health and no
    // transform, and neither is needed here.
    frame.Add(portal, Portal{});
    SpawnHolder holder;
    SimKit::FrameList<BuildingZone> list = frame.AllocateList<BuildingZone>(2);
    // Two zones with a gap from -2 to 2 in X, so a target between them has to be moved to one side
    // or the other.
    list.Add(BuildingZone{LaneType::Left, {FixedPoint::FromInt(-10), FixedPoint::FromInt(-2)},
                          {FixedPoint::FromInt(-30), FixedPoint::FromInt(-20)}});
    list.Add(BuildingZone{LaneType::Right, {FixedPoint::FromInt(2), FixedPoint::FromInt(10)},
                          {FixedPoint::FromInt(-30), FixedPoint::FromInt(-20)}});
    holder.Zones(list.Ptr());
    frame.Add(portal, holder);

    // Inside a zone: the target itself with its height; outside: the nearest border point.
    EXPECT_EQ(zones.GetPoint(frame, 0, true, V(5, 3, -25)).Position, V(5, 3, -25));
    EXPECT_EQ(zones.GetPoint(frame, 0, true, V(4, 2, 0)).Position, V(4, 2, -20));
    // The left zone is 1 away and the right one 3, so X is clamped to -2 while the height and Z
    // stay as given.
    EXPECT_EQ(zones.GetPoint(frame, 0, true, V(-1, 2, -25)).Position, V(-2, 2, -25));
    EXPECT_EQ(zones.GetPoint(frame, 0, true, V(0, 0, -25)).Position, V(-2, 0, -25)) << "equally near: the first zone";
    // The rotation comes from the map's SpawnDirection for the team, not from the zone.
    EXPECT_EQ(zones.GetPoint(frame, 0, true, V(0, 0, -25)).Rotation, V(0, 30, 0));

    // A copy of the generator again, drawn from in the order the controller must follow. The X
    // range depends on the zone drawn first, so a different order would give another place.
    SimKit::FrameRandom expected = Globals(frame).RngSession;
    const int32_t zone = expected.Next(0, 2);
    const FixedPoint x = zone == 0 ? expected.Next(FixedPoint::FromInt(-10), FixedPoint::FromInt(-2))
                                   : expected.Next(FixedPoint::FromInt(2), FixedPoint::FromInt(10));
    const FixedPoint z = expected.Next(FixedPoint::FromInt(-30), FixedPoint::FromInt(-20));
    const PointWithRotation drawn = zones.GetPoint(frame, 0, false, {});
    EXPECT_EQ(drawn.Position, (FixedVector3{x, FixedPoint::Zero, z}));
    EXPECT_EQ(Globals(frame).RngSession.State, expected.State) << "a zone draw, then X, then Z";
    // Zones belong to the portal's team, so team 1, which has no portal, gets an empty list.
    EXPECT_TRUE(zones.GetZones(frame, 1).empty());
}

TEST(SquadSpawnPoints, SpawnTypeChoosesTheStrategy) {
    ArmyWorld world;
    SimKit::Frame frame = world.Make();
    // The army is needed for the single point fallback below, which takes its points from there;
    // the building serves the near building strategy.
    frame.Signals().Raise(&ISignalSpawnArmy::SpawnArmy, 0, PlayerHelper::AllocateArmySlots(frame, std::vector<DeckSlot>{}),
                          FixedPoint::One);
    Building(frame, 0, V(0, 0, 50));
    const ArmySpawnSystem system;
    Globals(frame).BattleController.SquadSpawnType = SquadSpawnType::NearBuilding;
    EXPECT_EQ(system.GetSquadSpawnPoint(frame, 0, true, V(0, 0, 40), {}).Position, V(100, 0, 50));
    // A value outside the enum must not fail. It falls back to the army's own points, and the
    // first of them is (0, 0, -30).
    Globals(frame).BattleController.SquadSpawnType = static_cast<SquadSpawnType>(17);
    EXPECT_EQ(system.GetSquadSpawnPoint(frame, 0, true, V(0, 0, 40), {}).Position, V(0, 0, -30)) << "unknown: single point";

    // A target squad stands in for a missing target position when choosing the point.
    Globals(frame).BattleController.SquadSpawnType = SquadSpawnType::NearBuilding;
    // The target squad is only an entity with a transform, since its position is what replaces the
    // missing target.
    const EntityHandle target = frame.Create();
    SimKit::EntityTransform t;
    t.Position = V(0, 0, 45);
    frame.Add(target, t);
    EXPECT_EQ(system.GetSquadSpawnPoint(frame, 0, false, {}, target).Position, V(100, 0, 50));
}

}  // namespace
}  // namespace Halvrek::Systems::Test
