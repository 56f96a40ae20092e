// The movement rules one at a time, with their worked numbers: formation speeds, avoidance
// priority, speed factors, forced turns, slot assignment, arrival, stopping, give-way, height.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/nav/SimAvoidance.h"
#include "platform/simkit/nav/SimPhysicsScene.h"
#include "platform/simkit/nav/SimStaticColliders.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/schema/components/HeightControl.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/signals/ISignalUnitDead.h"
#include "tests/sim/rules/RulesFixture.h"
#include "tests/sim/rules/squads/MovementFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedQuaternion;
using SimKit::FixedVector2;
using SimKit::FixedVector3;
using SimKit::Frame;

// Converts to raw 16.16 fixed point by cutting the fraction off toward zero. 0.5 and 2.75 come out
// exact (32768 and 180224), but 0.1 becomes 6553 and 0.8 becomes 52428, so an expected value has
// to be built through the same call to compare equal.
FixedPoint Units(double v) { return FixedPoint::FromRaw(static_cast<int64_t>(v * 65536)); }

// A filter record for calling a system's per-entity update directly.
template <class F, class... Ts>
F FilterOf(Frame& frame, EntityHandle e, SimKit::ComponentTypeList<Ts...> /*types*/) {
    // The unnamed tag argument carries the component list as a parameter pack, so the pointer
    // tuple gets its entries in the order the filter declares them. The pointers are looked up at
    // this moment, so the filter has to be made after the components are added.
    F f{};
    f.Entity = e;
    f.Pointers = std::tuple<Ts*...>{frame.TryGetPointer<Ts>(e)...};
    return f;
}
template <class F>
F FilterOf(Frame& frame, EntityHandle e) {
    // Takes the list from the filter's own Components type, so a test names just the filter and
    // follows along when its component list changes.
    return FilterOf<F>(frame, e, typename F::Components{});
}

// Component types are registered before the frame is made, and the config names the built-in map
// settings. Tests using this frame call a system's function directly instead of ticking.
Frame BareFrame() {
    RegisterBattleComponents();
    RuntimeConfig config;
    config.MapSettings = DefaultContent::MapSettings;
    return MakeFrame(EightKnightContent(), config);
}

// A squad whose units stand at the given positions and have the given slot targets.
EntityHandle SquadOfUnits(Frame& frame, const std::vector<FixedVector3>& positions, const std::vector<FixedVector3>& targets) {
    // The two vectors run in parallel: targets is indexed with the positions' index, so it needs
    // at least as many entries. Two empty vectors give a squad with an empty unit list.
    const EntityHandle squad = frame.Create();
    SimKit::FrameList<EntityHandle> units = frame.AllocateList<EntityHandle>(static_cast<int32_t>(positions.size()));
    for (size_t i = 0; i < positions.size(); ++i) {
        const EntityHandle u = frame.Create();
        // The transform and LastFramePosition below get the same point, so the distance to the
        // slot target is the same whichever of the two is read.
        frame.Add(u, SimKit::EntityTransform{positions[i], FixedQuaternion::Identity});
        UnitMotor motor;
        // The speed before any formation factor is 2.75 * 0.5 = 1.375. The two values differ from
        // each other and from one, so leaving either out of the product shows in the result.
        motor.DefaultMaxSpeed = Units(2.75);
        motor.SpeedMultiplier = Units(0.5);
        motor.FormationSpeedMultiplier = FixedPoint::One;
        motor.ClampedTargetPosition = targets[i];
        motor.LastFramePosition = positions[i];
        frame.Add(u, motor);
        frame.Add(u, SimKit::SimSteering{});
        units.Add(u);
    }
    Squad s;
    s.Units(units.Ptr());
    frame.Add(squad, s);
    return squad;
}

// Units are compared with the squad's average distance to their slots, with a tolerance on both
// sides. For distances 1.0, 1.8 and 3.0 the average is 1.93, so the band is about 1.73 to 2.13:
// the first unit falls below it and slows to 0.75, the second stays at 1, the third lies above it
// and speeds up to 1.25.
TEST(UnitFormationSpeed, FarUnitsSpeedUpNearOnesSlowDownAroundTheAverage) {
    // Raw values over 65536: 49152 is 0.75, 81920 is 1.25 and 13107 is just under 0.2. They are
    // pinned as raw integers so that a change in the last bit is noticed too.
    EXPECT_EQ(UnitFormationSpeedControlSystem::lowSpeed.RawValue, 49152);
    EXPECT_EQ(UnitFormationSpeedControlSystem::highSpeed.RawValue, 81920);
    EXPECT_EQ(UnitFormationSpeedControlSystem::distanceError.RawValue, 13107);
    struct Case {
        std::vector<double> distances;
        std::vector<FixedPoint> factors;
    };
    const FixedPoint low = UnitFormationSpeedControlSystem::lowSpeed, high = UnitFormationSpeedControlSystem::highSpeed;
    const Case cases[] = {
        {{1.0, 1.8, 3.0}, {low, FixedPoint::One, high}},  // average about 1.93
        {{2.0, 2.0}, {FixedPoint::One, FixedPoint::One}},
        {{0.5, 0.5, 0.9}, {FixedPoint::One, FixedPoint::One, high}},  // 0.5 + 0.2 is not below 0.633
        {{0.0}, {FixedPoint::One}},
    };
    for (const Case& c : cases) {
        Frame frame = BareFrame();
        std::vector<FixedVector3> at, targets;
        for (double d : c.distances) {
            // All units share one position and differ just in how far ahead the target lies, so
            // each distance in the case is the unit's distance to its slot.
            at.push_back(V(3, -10));
            targets.push_back(V(3, -10 + d));
        }
        const EntityHandle squad = SquadOfUnits(frame, at, targets);
        // A factor left from the previous tick is reset first.
        for (const EntityHandle u : frame.ResolveList(frame.Get<Squad>(squad).Units())) {
            // Seven is none of the three possible results. Without the reset, a unit inside the
            // band would keep it and fail the check for a factor of one.
            frame.GetPointer<UnitMotor>(u)->FormationSpeedMultiplier = Units(7);
        }
        UnitFormationSpeedControlSystem system;
        auto f = FilterOf<UnitFormationSpeedControlFilter>(frame, squad);
        system.Update(frame, f);
        const auto units = frame.ResolveList(frame.Get<Squad>(squad).Units());
        for (int32_t i = 0; i < units.Count(); ++i) {
            SCOPED_TRACE(c.distances[static_cast<size_t>(i)]);
            const UnitMotor& m = frame.Get<UnitMotor>(units.Get(i));
            EXPECT_EQ(m.FormationSpeedMultiplier, c.factors[static_cast<size_t>(i)]);
            // The factor must also reach the steering in the same update: 0.75 gives 1.03125, one
            // gives 1.375 and 1.25 gives 1.71875.
            EXPECT_EQ(frame.Get<SimKit::SimSteering>(units.Get(i)).MaxSpeed, c.factors[static_cast<size_t>(i)] * (Units(2.75) * Units(0.5)));
        }
    }
    // A squad without units changes nothing.
    Frame frame = BareFrame();
    // An average over no units would divide by zero, so the system has to get through an empty
    // list without computing one.
    const EntityHandle empty = SquadOfUnits(frame, {}, {});
    UnitFormationSpeedControlSystem system;
    auto f = FilterOf<UnitFormationSpeedControlFilter>(frame, empty);
    system.Update(frame, f);
    EXPECT_EQ(frame.ResolveList(frame.Get<Squad>(empty).Units()).Count(), 0);
}

TEST(PathFindingHelper, AvoidancePriorityGrowsWithSpeedUpToThirty) {
    // The expected values follow 99 * speed / 30 rounded down, with the speed held to 0..30: 15
    // gives 49.5 and so 49, 1 gives 3.3 and so 3, 2 gives 6.6 and so 6. Negative speeds end at 0
    // and speeds above 30 at 99, up to both ends of the number range.
    const std::pair<FixedPoint, int> cases[] = {{FixedPoint::Zero, 0}, {FixedPoint::FromInt(15), 49}, {FixedPoint::FromInt(30), 99},
                                                {FixedPoint::FromInt(45), 99}, {FixedPoint::FromInt(-3), 0}, {FixedPoint::One, 3},
                                                {FixedPoint::FromInt(2), 6}, {FixedPoint::MaxValue, 99}, {FixedPoint::MinValue, 0}};
    for (const auto& [speed, priority] : cases) EXPECT_EQ(PathFindingHelper::AvoidancePriority(speed), priority) << speed;
}

TEST(SquadMotor, ASpeedFactorReachesTheHeadAndEveryUnit) {
    MovementWorld w;
    const EntityHandle squad = w.Spawn(0, V(0, -30));
    SquadMotor* motor = w.frame.GetPointer<SquadMotor>(squad);
    // A round base speed keeps the numbers simple: 4 * 0.5 = 2 for the head, and a speed of 2
    // gives priority 6.
    motor->DefaultMaxSpeed = FixedPoint::FromInt(4);
    motor->AddSpeedMultiplier(w.frame, Units(0.5));
    SquadMotorSystem system;
    // Called directly and without a tick, so the new speeds and the priority come from this one
    // call and not from the systems' regular update.
    system.SquadUpdateMoveSpeed(w.frame, squad);
    EXPECT_EQ(w.frame.Get<SimKit::SimSteering>(squad).MaxSpeed, FixedPoint::FromInt(2));
    EXPECT_EQ(w.frame.Get<SimKit::SimAvoidance>(squad).Priority, 6);
    for (const EntityHandle u : w.Units(squad)) {
        const UnitMotor& m = w.frame.Get<UnitMotor>(u);
        EXPECT_EQ(m.SpeedMultiplier, Units(0.5));
        EXPECT_EQ(w.frame.Get<SimKit::SimSteering>(u).MaxSpeed, m.CurrentMaxSpeed());
        // The raw value 72089 is about 1.1, so the speed is about 1.1 * 2.5 * 0.5 = 1.375. Each
        // fixed-point product is rounded, so changing the order of the factors can change the last
        // bit and break the exact comparison.
        EXPECT_EQ(m.CurrentMaxSpeed(), FixedPoint::FromRaw(72089) * Units(2.5) * Units(0.5));
    }
    // Signals for entities that are gone or are not squads change nothing and do not fault.
    system.SquadUpdateMoveSpeed(w.frame, EntityHandle{});
    system.SquadUpdateMoveSpeed(w.frame, w.Units(squad).front());
}

TEST(SquadMotor, AWaypointTurnSnapsTheHeadOnlyBeyondTheResetAngle) {
    Frame frame = BareFrame();
    SimKit::SimPathAgent agent;
    // Entry 0 stays at the origin, where the head stands, and turnTo overwrites entry 1 with the
    // waypoint to face.
    SimKit::FrameList<FixedVector3> wp = frame.AllocateList<FixedVector3>(2);
    wp.Add(FixedVector3::Zero);
    wp.Add(FixedVector3::Zero);
    agent.Waypoints = wp.Ptr();
    SquadMotor motor;
    auto turnTo = [&](int32_t yaw, int32_t waypointIndex) {
        // Turning a vector of length 5 along +Z by the yaw puts the waypoint 5 units away in that
        // direction; a yaw of 90 puts it on +X.
        const FixedVector3 dir = FixedQuaternion::Euler(FixedPoint::Zero, FixedPoint::FromInt(yaw), FixedPoint::Zero) * FixedVector3(FixedPoint::Zero, FixedPoint::Zero, FixedPoint::FromInt(5));
        SimKit::FrameList<FixedVector3> list = frame.ResolveList(agent.Waypoints);
        list.Set(1, dir);
        agent.WaypointIndex = waypointIndex;
        // Each call starts from a fresh transform facing forward, so a snap in one call does not
        // change the angle measured in the next.
        SimKit::EntityTransform t{FixedVector3::Zero, FixedQuaternion::Identity};
        const bool turned = SquadMotorSystem::TryForceRotation(frame, motor, agent, t);
        return std::pair{turned, t};
    };
    // The reset angle set to exactly the turn toward a waypoint 90 degrees off: no snap.
    const FixedVector3 right = FixedQuaternion::Euler(FixedPoint::Zero, FixedPoint::FromInt(90), FixedPoint::Zero) * FixedVector3(FixedPoint::Zero, FixedPoint::Zero, FixedPoint::FromInt(5));
    // The limit is computed with the same LookRotation and Angle calls instead of being written as
    // 90. The fixed-point result may be a few raw units off 90, and a literal could then land on
    // either side of the turn being tested.
    motor.ResetRotationAngle = FixedQuaternion::Angle(FixedQuaternion::Identity, FixedQuaternion::LookRotation(right));
    // 700 raw units are about 0.01 degrees, which is the error allowed for the fixed-point
    // trigonometry.
    EXPECT_NEAR(motor.ResetRotationAngle.RawValue, FixedPoint::FromInt(90).RawValue, 700);
    auto [exact, t90] = turnTo(90, 1);
    // A turn equal to the limit does not count as beyond it: the comparison is strict.
    EXPECT_FALSE(exact);
    EXPECT_EQ(t90.Rotation, FixedQuaternion::Identity);
    auto [beyond, t91] = turnTo(91, 1);
    EXPECT_TRUE(beyond) << "one degree more snaps";
    // Rebuilding the rotation from its own forward direction gives the same bits, so the head was
    // set to a full look rotation and not turned part of the way.
    EXPECT_EQ(t91.Rotation, FixedQuaternion::LookRotation(t91.Rotation * FixedVector3::Forward));
    EXPECT_NEAR(FixedQuaternion::Angle(FixedQuaternion::Identity, t91.Rotation).RawValue, FixedPoint::FromInt(91).RawValue, 700);
    EXPECT_EQ(t91.Position, FixedVector3::Zero) << "the position is kept";
    // 170 degrees is far past the limit, so in these two calls the waypoint index alone can hold
    // the turn back.
    EXPECT_FALSE(turnTo(170, 0).first) << "no waypoint yet: no turn";
    EXPECT_FALSE(turnTo(170, 5).first) << "a waypoint index past the path: no turn";
}

TEST(SquadMotor, SlotsGoToTheNearestUnitAndTiesToTheLaterOne) {
    Frame frame = BareFrame();
    // Units at x = -1, +1 and +6; slots at x = 0 (a tie of the first two) and x = 5.
    const EntityHandle squad = SquadOfUnits(frame, {V(-1, 0), V(1, 0), V(6, 0)}, {V(0, 0), V(0, 0), V(0, 0)});
    // Two slots for three units, so one unit has to go without.
    SimKit::FrameList<FixedVector2> slots = frame.AllocateList<FixedVector2>(2);
    slots.Add({FixedPoint::Zero, FixedPoint::Zero});
    slots.Add({FixedPoint::FromInt(5), FixedPoint::Zero});
    frame.GetPointer<Squad>(squad)->Formations(slots.Ptr());
    const auto units = frame.ResolveList(frame.Get<Squad>(squad).Units());
    // Nine is not the index of either slot, so it shows whether the unit left over was written to.
    frame.GetPointer<UnitMotor>(units.Get(0))->FormationIndex = 9;
    Troop troop;
    // With a default head transform the slot offsets serve as world positions. Slot 0 is at
    // distances 1, 1 and 6 from the units, and the tie goes to the second unit. Slot 1 is at 6
    // from the first unit and 1 from the third, so the third gets it.
    SquadMotorSystem::UpdateFormation(frame, troop, frame.Get<Squad>(squad), SimKit::EntityTransform{});
    EXPECT_EQ(frame.Get<UnitMotor>(units.Get(1)).FormationIndex, 0) << "the later of two equally near units";
    EXPECT_EQ(frame.Get<UnitMotor>(units.Get(2)).FormationIndex, 1);
    EXPECT_EQ(frame.Get<UnitMotor>(units.Get(0)).FormationIndex, 9) << "no slot left: unchanged";
}

TEST(SquadMotor, AfterAUnitDiesTheSlotsAreReassignedOnTheNextMovingTick) {
    MovementWorld w;
    const EntityHandle squad = w.Spawn(0, V(0, -30));
    const EntityHandle dead = w.Units(squad).front();
    SimKit::FrameList<EntityHandle> units = w.frame.ResolveList(w.frame.Get<Squad>(squad).Units());
    // The unit leaves the squad's list before the signal is raised, so the reassignment later
    // counts the seven that remain.
    units.Remove(dead);
    w.frame.Signals().Raise(&ISignalUnitDead::UnitDead, dead, squad);
    EXPECT_TRUE(w.frame.Get<SquadMotor>(squad).IsNeedUpdateFormation) ;
    w.Tick(3);
    EXPECT_TRUE(w.frame.Get<SquadMotor>(squad).IsNeedUpdateFormation) << "a squad standing still keeps the request";
    // The order gets the squad moving, and the single tick after it is enough to assign the slots
    // and clear the request.
    SquadMotorSystem::SetTargetPosition(w.frame, squad, V(0, -20));
    w.Tick();
    EXPECT_FALSE(w.frame.Get<SquadMotor>(squad).IsNeedUpdateFormation);
    std::vector<int32_t> taken;
    for (const EntityHandle u : w.Units(squad)) taken.push_back(w.frame.Get<UnitMotor>(u).FormationIndex);
    // Which unit ends up in which slot depends on the distances, so the indexes are sorted and
    // just the set of filled slots is compared: seven units in slots 0 to 6, each used once.
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6})) << "the first slots stay filled, the last one empty";
}

TEST(SquadMotor, AnArrivedSquadIsNotRestartedByTheSameTargetAndAnIdleOneStands) {
    MovementWorld w;
    const EntityHandle squad = w.Spawn(0, V(0, -30));
    w.Tick(5);
    EXPECT_TRUE(w.frame.Get<SquadMotor>(squad).IsTargetPositionReached) << "an inactive agent counts as arrived";
    const FixedVector3 idle = w.Position(squad);
    for (const EntityHandle u : w.Units(squad)) EXPECT_FALSE(w.frame.Get<SimKit::SimPathAgent>(u).IsActive()) << "no slot targets";
    EXPECT_EQ(w.Position(squad), idle);

    SquadMotorSystem::SetTargetPosition(w.frame, squad, V(0, -26));
    // 200 ticks leave ample time for a walk of 4 units. The asserts below stop the test if the
    // squad has not arrived, since repeating the target means nothing while it is still walking.
    w.Tick(200);
    ASSERT_TRUE(w.frame.Get<SquadMotor>(squad).IsTargetPositionReached);
    ASSERT_FALSE(w.frame.Get<SimKit::SimPathAgent>(squad).IsActive());
    SquadMotorSystem::SetTargetPosition(w.frame, squad, V(0, -26));
    w.Tick();
    EXPECT_FALSE(w.frame.Get<SimKit::SimPathAgent>(squad).IsActive()) << "the same target does not restart the path";
    EXPECT_TRUE(w.frame.Get<SquadMotor>(squad).IsTargetPositionReached);
    SquadMotorSystem::SetTargetPosition(w.frame, squad, V(0, -22));
    w.Tick();
    EXPECT_TRUE(w.frame.Get<SimKit::SimPathAgent>(squad).IsActive()) << "a new target does";

    // A held squad never moves, whatever it is told.
    SquadMotorSystem::SetStop(w.frame, squad, true);
    w.Tick();
    // Sampled after one tick with the hold in effect, so movement before that tick does not count
    // against it.
    const FixedVector3 held = w.Position(squad);
    w.Tick(30);
    EXPECT_EQ(w.Position(squad), held);
    EXPECT_EQ(w.frame.Get<SimKit::SimSteering>(squad).Velocity, FixedVector2::Zero);
    EXPECT_FALSE(SquadMotorSystem::SetTargetPosition(w.frame, w.Units(squad).front(), V(0, 0))) << "a unit is not a squad";
    EXPECT_FALSE(SquadMotorSystem::SetTargetPosition(w.frame, EntityHandle{}, V(0, 0)));
}

TEST(UnitMotor, ArrivalWithinAQuarterBodyRadiusAndAStopInTheSameTick) {
    MovementWorld w;
    const EntityHandle squad = w.Spawn(0, V(0, -30));  // never ordered: units take targets only from the test
    const EntityHandle unit = w.Units(squad).front();
    EXPECT_EQ(w.frame.Get<Body>(unit).Radius, Units(0.5));
    // The arrival distance is a quarter of the body radius: 0.25 * 0.5 = 0.125. This target is 0.1
    // away, already inside it, so the unit may count as arrived without walking.
    const FixedVector3 near = w.Position(unit) + FixedVector3(FixedPoint::Zero, FixedPoint::Zero, Units(0.1));
    w.frame.GetPointer<UnitMotor>(unit)->SetTargetPosition(w.frame, near);
    w.Tick(20);
    const auto& agent = w.frame.Get<SimKit::SimPathAgent>(unit);
    ASSERT_FALSE(agent.IsActive());
    EXPECT_TRUE(w.frame.Get<UnitMotor>(unit).IsTargetPositionReached);
    EXPECT_LE(FixedVector3::GroundDistance(w.Position(unit), near), FixedPoint::FromRaw(16384) * Units(0.5));
    w.frame.GetPointer<UnitMotor>(unit)->SetTargetPosition(w.frame, near);
    w.Tick();
    EXPECT_FALSE(w.frame.Get<SimKit::SimPathAgent>(unit).IsActive()) << "the same target does not restart the path";

    w.frame.GetPointer<UnitMotor>(unit)->SetTargetPosition(w.frame, V(5, -20));
    w.Tick(10);
    // The unit must really be walking here; otherwise the stop below would have nothing to stop
    // and the checks would pass for the wrong reason.
    ASSERT_TRUE(w.frame.Get<SimKit::SimPathAgent>(unit).IsActive());
    ASSERT_NE(w.frame.Get<SimKit::SimSteering>(unit).Velocity, FixedVector2::Zero);
    // The target and the stop are both set before the tick, so the tick sees them together and the
    // stop has to win over the fresh path.
    w.frame.GetPointer<UnitMotor>(unit)->SetTargetPosition(w.frame, V(-5, -20));
    w.frame.GetPointer<UnitMotor>(unit)->IsStop = true;
    w.Tick();
    EXPECT_FALSE(w.frame.Get<SimKit::SimPathAgent>(unit).IsActive()) << "stopped in the same tick despite the new target";
    EXPECT_EQ(w.frame.Get<SimKit::SimSteering>(unit).Velocity, FixedVector2::Zero);
    // Stopping clears the velocity but leaves the speed limit at the motor's current value.
    EXPECT_EQ(w.frame.Get<SimKit::SimSteering>(unit).MaxSpeed, w.frame.Get<UnitMotor>(unit).CurrentMaxSpeed());
}

TEST(UnitMotor, ATurnRequestTurnsByOneStepTowardTheEnemy) {
    MovementWorld w;
    const EntityHandle squad = w.Spawn(0, V(0, -30));
    const EntityHandle unit = w.Units(squad).front();
    UnitMotor* m = w.frame.GetPointer<UnitMotor>(unit);
    m->LookAtPointEnemyPosition = w.Position(unit) + V(10, 0);  // due east
    m->HasTargetRotation = true;
    const FixedQuaternion before = w.Head(unit).Rotation;
    w.Tick();
    const FixedQuaternion after = w.Head(unit).Rotation;
    // One step covers a fraction of the remaining angle equal to three times the tick length.
    // Multiplying the raw tick value by an integer adds no rounding, which is what lets the result
    // be compared for exact equality.
    const FixedQuaternion wanted = FixedQuaternion::SlerpUnclamped(before, FixedQuaternion::LookRotation(V(10, 0)), FixedPoint::FromRaw(3 * MovementTickRaw));
    EXPECT_EQ(after, wanted);
    EXPECT_FALSE(w.frame.Get<UnitMotor>(unit).HasTargetRotation) << "one request, one step";
    w.Tick();
    // The unit is still not facing the enemy fully, but without a new request it keeps its
    // rotation.
    EXPECT_EQ(w.Head(unit).Rotation, after);
}

// Two allied squads set up by hand: heads, targets and velocities.
struct GiveWayCase {
    const char* name;
    // From and to are the ends of the segment a squad is walking. In the tables below the
    // velocities point along X even for an ally heading along Z, so what counts is their length.
    FixedVector3 ownFrom, ownTo, ownVelocity;
    FixedVector3 allyFrom, allyTo, allyVelocity;
    int32_t allyTeam;
    bool allyStopped;
    bool ownGivesWay;
};

TEST(SquadGiveWay, OnlyAProperCrossingWithAnAllyThatGetsThereFirst) {
    const FixedVector3 slow{FixedPoint::One, FixedPoint::Zero, FixedPoint::Zero};
    const FixedVector3 fast{FixedPoint::FromInt(3), FixedPoint::Zero, FixedPoint::Zero};
    const FixedVector3 still{};
    // In the plain crossing both squads are 3 units from the meeting point (0, -25). At speed 1
    // against 3 the squad needs 3 and the ally 1, so the squad gives way; with the speeds swapped
    // it does not. A standing squad never gets there, so any moving ally is first.
    const GiveWayCase cases[] = {
        {"ally faster to the crossing", V(-3, -25), V(3, -25), slow, V(0, -28), V(0, -22), fast, 0, false, true},
        {"own faster", V(-3, -25), V(3, -25), fast, V(0, -28), V(0, -22), slow, 0, false, false},
        {"enemy faster", V(-3, -25), V(3, -25), slow, V(0, -28), V(0, -22), fast, 1, false, false},
        {"touching at an end point", V(-3, -25), V(3, -25), slow, V(0, -28), V(0, -25), fast, 0, false, false},
        {"on one line", V(-3, -25), V(3, -25), slow, V(-1, -25), V(5, -25), fast, 0, false, false},
        {"standing squad, moving ally", V(-3, -25), V(3, -25), still, V(0, -28), V(0, -22), slow, 0, false, true},
        {"stopped ally is not considered", V(-3, -25), V(3, -25), still, V(0, -28), V(0, -22), slow, 0, true, false},
        {"ally beyond three radii", V(-3, -25), V(30, -25), slow, V(15, -28), V(15, -22), fast, 0, false, false},
    };
    for (const GiveWayCase& c : cases) {
        SCOPED_TRACE(c.name);
        MovementWorld w;
        const EntityHandle own = w.Spawn(0, c.ownFrom);
        const EntityHandle ally = w.Spawn(c.allyTeam, c.allyFrom);
        // Holds the radius between 2.8 and 3.0, which puts the limit between 8.4 and 9.0. The last
        // case has the ally's head about 18.2 away, while in the others it is at most about 4.2
        // away, so distance decides nothing there.
        ASSERT_GT(w.frame.Get<Troop>(own).Radius, Units(2.8)) << "three radii: about 8.7";
        ASSERT_LT(w.frame.Get<Troop>(own).Radius, Units(3.0));
        // Writes the motor fields directly and runs no tick, so the decision is made on exactly
        // these segments and speeds.
        auto place = [&](EntityHandle e, FixedVector3 from, FixedVector3 to, FixedVector3 velocity) {
            SquadMotor* m = w.frame.GetPointer<SquadMotor>(e);
            m->LastFramePosition = from;
            m->TargetPosition = to;
            m->Velocity = velocity;
        };
        place(own, c.ownFrom, c.ownTo, c.ownVelocity);
        place(ally, c.allyFrom, c.allyTo, c.allyVelocity);
        w.frame.GetPointer<SquadMotor>(ally)->IsStop = c.allyStopped;
        EXPECT_EQ(SquadMovementIntersectionSystem::ShouldGiveWay(w.frame, own), c.ownGivesWay);
    }
}

// The ally's head must be within three of the squad's radii of its head: a crossing just inside gives
// way, the same crossing just outside does not, whoever else is around.
TEST(SquadGiveWay, TheAllyMustBeWithinThreeRadiiOfTheHead) {
    const FixedVector3 slow{FixedPoint::One, FixedPoint::Zero, FixedPoint::Zero};
    const FixedVector3 fast{FixedPoint::Zero, FixedPoint::Zero, FixedPoint::FromInt(3)};
    for (const double margin : {-0.1, 0.1}) {
        SCOPED_TRACE(margin);
        MovementWorld w;
        const FixedVector3 head = V(-3, -25);
        const EntityHandle own = w.Spawn(0, head);
        const double reach = static_cast<double>(w.frame.Get<Troop>(own).Radius.RawValue) / 65536 * 3;
        // The ally 3 below the squad's line, as far along it as puts its head at reach + margin.
        const double along = std::sqrt((reach + margin) * (reach + margin) - 9);
        const FixedVector3 allyHead = V(-3 + along, -28);
        const EntityHandle ally = w.Spawn(0, allyHead);
        SquadMotor* m = w.frame.GetPointer<SquadMotor>(own);
        m->LastFramePosition = head;
        m->TargetPosition = V(30, -25);
        m->Velocity = slow;
        SquadMotor* a = w.frame.GetPointer<SquadMotor>(ally);
        a->LastFramePosition = allyHead;
        // The ally needs 3 / 3 = 1 to reach the crossing and the squad about 8, so the ally is
        // first for both margins and the distance alone changes the answer.
        a->TargetPosition = V(-3 + along, -20);
        a->Velocity = fast;
        EXPECT_EQ(SquadMovementIntersectionSystem::ShouldGiveWay(w.frame, own), margin < 0);
        // The faster ally, which gets to the crossing first, never gives way to the squad.
        EXPECT_FALSE(SquadMovementIntersectionSystem::ShouldGiveWay(w.frame, ally));
    }
}

TEST(SquadGiveWay, EqualTimesLetTheLowerIndexGiveWayAndTheEntryIsKeptOnce) {
    MovementWorld w;
    const EntityHandle a = w.Spawn(0, V(-3, -25));
    const EntityHandle b = w.Spawn(0, V(0, -28));
    // The tie is broken by entity index, so the expectations below rest on the first squad having
    // the lower one.
    ASSERT_LT(a.Index, b.Index);
    const FixedVector3 v{FixedPoint::FromInt(2), FixedPoint::Zero, FixedPoint::Zero};
    SquadMotor* ma = w.frame.GetPointer<SquadMotor>(a);
    SquadMotor* mb = w.frame.GetPointer<SquadMotor>(b);
    ma->LastFramePosition = V(-3, -25);
    ma->TargetPosition = V(3, -25);
    ma->Velocity = v;
    mb->LastFramePosition = V(0, -28);
    mb->TargetPosition = V(0, -22);
    mb->Velocity = v;
    // Both heads are 3 units from this point and move at speed 2, so both need 1.5 and the times
    // are exactly equal.
    const FixedVector3 x = V(0, -25);
    EXPECT_FALSE(SquadMovementIntersectionSystem::HasPriority(a, b, *ma, *mb, x));
    EXPECT_TRUE(SquadMovementIntersectionSystem::HasPriority(b, a, *mb, *ma, x));

    ma->AddSpeedMultiplier(w.frame, Units(0.8));  // a perk's factor stays through all of it
    // Repeated calls with the crossing still there must not add the reduction again; otherwise the
    // squad would get slower with each tick.
    for (int32_t i = 0; i < 3; ++i) {
        SquadMovementIntersectionSystem::GiveWayToIntersectingSquad(w.frame, a);
        SquadMovementIntersectionSystem::GiveWayToIntersectingSquad(w.frame, b);
    }
    ma = w.frame.GetPointer<SquadMotor>(a);
    EXPECT_TRUE(ma->GivesWayToIntersectingSquad);
    EXPECT_FALSE(w.frame.Get<SquadMotor>(b).GivesWayToIntersectingSquad);
    auto list = [&](EntityHandle e) {
        std::vector<FixedPoint> out;
        for (const FixedPoint f : w.frame.ResolveList(w.frame.Get<SquadMotor>(e).SpeedMultipliers())) out.push_back(f);
        return out;
    };
    EXPECT_EQ(list(a), (std::vector<FixedPoint>{Units(0.8), SquadMovementIntersectionSystem::SpeedReduce}));
    EXPECT_TRUE(list(b).empty());
    // The ally's path now ends at -26, short of the squad's line at -25. Giving way ends, and the
    // squad takes out its own reduction while the 0.8 stays.
    w.frame.GetPointer<SquadMotor>(b)->TargetPosition = V(0, -26);  // the crossing is gone
    SquadMovementIntersectionSystem::GiveWayToIntersectingSquad(w.frame, a);
    EXPECT_FALSE(w.frame.Get<SquadMotor>(a).GivesWayToIntersectingSquad);
    EXPECT_EQ(list(a), (std::vector<FixedPoint>{Units(0.8)}));
}

// A frame with the height systems and a ground box whose top is at Y = 2 over x, z in [-10, 10].
struct HeightWorld {
    std::shared_ptr<SimKit::AssetDatabase> db = std::make_shared<SimKit::AssetDatabase>();
    std::unique_ptr<Frame> frame;

    explicit HeightWorld(int32_t groundMask) {
        RegisterBattleComponents();
        auto* map = AddAsset<MapSettings>(*db, 11);
        // A bit mask of layers: the ground box below is on layer 3, so it counts as ground when
        // bit 3 is set.
        map->GroundLayerMask = groundMask;
        std::string error;
        auto colliders = SimKit::SimStaticColliders::FromJson(
            R"({"format": "simkit-colliders", "version": 1, "colliders": [
                {"shape": "box", "center": [0, 1, 0], "halfExtents": [10, 1, 10], "layer": 3}]})",
            &error);
        EXPECT_TRUE(colliders.has_value()) << error;
        auto asset = std::make_unique<SimKit::SimStaticColliders>(std::move(*colliders));
        // This id must match the reference passed to SetStaticColliders below, just as id 11 links
        // the map settings to the runtime config.
        asset->Id = SimKit::SimAssetId{12};
        db->Add(std::move(asset));
        std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
        // The order matters: the first system asks for the ray, the physics system answers it and
        // the last one applies the hit. In this order a single tick is enough to move an entity.
        systems.push_back(std::make_unique<HeightControlQuerySystem>());
        systems.push_back(std::make_unique<SimKit::SimPhysicsSystem>());
        systems.push_back(std::make_unique<HeightControlSystem>());
        SimKit::SimulationConfig sim;
        sim.DeltaTime = FixedPoint::FromRaw(MovementTickRaw);
        auto ctx = std::make_shared<SimKit::SimulationContext>(std::move(systems), sim);
        ctx->SetGlobals<FrameGlobals>();
        ctx->SetAssets(db);
        RuntimeConfig config;
        config.MapSettings = SimKit::SimAssetId{11};
        ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
        frame = std::make_unique<Frame>(ctx);
        // The colliders are set on the frame itself, so this has to wait until the frame exists,
        // with the assets already in its context.
        SimKit::SimPhysicsScene::SetStaticColliders(*frame, SimKit::SimStaticCollidersRef{SimKit::SimAssetId{12}});
    }
    EntityHandle Entity(FixedVector3 at, bool once) {
        const EntityHandle e = frame->Create();
        frame->Add(e, SimKit::EntityTransform{at, FixedQuaternion::Identity});
        HeightControl h;
        h.isOnce = once;
        frame->Add(e, h);
        return e;
    }
    void Tick() {
        frame->SetVerified(true);
        frame->Simulate();
    }
};

TEST(HeightControl, TheRayPutsEntitiesOnTheGroundAndAOneShotControlGoesWhenApplied) {
    HeightWorld w(1 << 3);
    const FixedVector3 above{FixedPoint::One, FixedPoint::FromInt(5), FixedPoint::One};
    const EntityHandle once = w.Entity(above, true);
    // The raw height -20000 is about -0.3, below the underside of the box at Y = 0, so the ray has
    // to start well above the entity to find the top.
    const EntityHandle always = w.Entity({FixedPoint::One, FixedPoint::FromRaw(-20000), FixedPoint::One}, false);
    // X = 15 is outside the box, which ends at 10, so this ray hits nothing.
    const EntityHandle offGround = w.Entity({FixedPoint::FromInt(15), FixedPoint::FromInt(5), FixedPoint::Zero}, true);
    w.Tick();
    EXPECT_EQ(w.frame->Get<SimKit::EntityTransform>(once).Position.Y, FixedPoint::FromInt(2));
    EXPECT_FALSE(w.frame->Has<HeightControl>(once)) << "one-shot: removed once applied";
    EXPECT_EQ(w.frame->Get<SimKit::EntityTransform>(always).Position.Y, FixedPoint::FromInt(2)) << "from below the top too";
    EXPECT_TRUE(w.frame->Has<HeightControl>(always));
    EXPECT_EQ(w.frame->Get<SimKit::EntityTransform>(offGround).Position.Y, FixedPoint::FromInt(5)) << "no hit: unchanged";
    EXPECT_TRUE(w.frame->Has<HeightControl>(offGround)) << "and kept for the next tick";
    // A ray that missed still has a nonzero index, so zero means that no query was made, not that
    // nothing was hit.
    EXPECT_NE(w.frame->Get<HeightControl>(offGround).queryHitIndex, 0);

    // An entity whose query index is 0 is not moved.
    w.frame->GetPointer<SimKit::EntityTransform>(always)->Position.Y = FixedPoint::FromInt(7);
    w.frame->GetPointer<HeightControl>(always)->queryHitIndex = 0;
    HeightControlSystem system;
    auto f = FilterOf<HeightControlFilter>(*w.frame, always);
    // The update is called on its own, without a new query or physics step, so the cleared index
    // is what it finds.
    system.Update(*w.frame, f);
    EXPECT_EQ(w.frame->Get<SimKit::EntityTransform>(always).Position.Y, FixedPoint::FromInt(7));

    // Ground on a layer outside the map's mask is not ground.
    HeightWorld other(1 << 4);
    const EntityHandle e = other.Entity(above, true);
    other.Tick();
    EXPECT_EQ(other.frame->Get<SimKit::EntityTransform>(e).Position.Y, FixedPoint::FromInt(5));
    EXPECT_TRUE(other.frame->Has<HeightControl>(e));

    // Two fresh worlds get the same three entities in the same order, so their handles match and
    // equal checksums mean that the tick gives the same result on a rerun.
    HeightWorld again(1 << 3);
    again.Entity(above, true);
    again.Entity({FixedPoint::One, FixedPoint::FromRaw(-20000), FixedPoint::One}, false);
    again.Entity({FixedPoint::FromInt(15), FixedPoint::FromInt(5), FixedPoint::Zero}, true);
    again.Tick();
    HeightWorld first(1 << 3);
    first.Entity(above, true);
    first.Entity({FixedPoint::One, FixedPoint::FromRaw(-20000), FixedPoint::One}, false);
    first.Entity({FixedPoint::FromInt(15), FixedPoint::FromInt(5), FixedPoint::Zero}, true);
    first.Tick();
    EXPECT_EQ(first.frame->CalculateChecksum(), again.frame->CalculateChecksum());
}

}  // namespace
}  // namespace Halvrek::Systems::Test
