// Squads of eight knights walking on the built-in map through the movement rules.
#include <gtest/gtest.h>

#include <vector>

#include "platform/simkit/FixedQuaternion.h"
#include "sim/schema/components/Team.h"
#include "tests/sim/rules/squads/MovementFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedQuaternion;
using SimKit::FixedVector3;

constexpr FixedPoint OneTickOfLag = FixedPoint::FromRaw(6554);  // 0.1: a unit trails its moving slot by a tick

// The cast truncates, so a bound can be a fraction below the number written: Units(0.2) has the
// raw value 13107, from 13107.2.
FixedPoint Units(double v) { return FixedPoint::FromRaw(static_cast<int64_t>(v * 65536)); }

TEST(SquadWalk, EightUnitsCrossTheMapInFormationAndArrive) {
    // Both worlds run through this same walk, and check only adds reading, so their final states
    // can be compared. A failed slot check ends the walk early, in which case the checksums differ
    // as well, because the runs stop at different ticks.
    auto walk = [](MovementWorld& w, bool check) {
        const EntityHandle squad = w.Spawn(0, V(0, -32));
        EXPECT_EQ(w.Units(squad).size(), 8u);
        EXPECT_TRUE(SquadMotorSystem::SetTargetPosition(w.frame, squad, V(0, 30)));
        for (int32_t t = 0; t < 900; ++t) {
            w.Tick();
            if (!check || t < 150) continue;  // the units start a step behind their slots
            for (const EntityHandle u : w.Units(squad)) {
                if (w.SlotError(squad, u) <= OneTickOfLag) continue;
                // Reports the first stray unit and stops. With an expectation per unit and tick, a
                // broken formation could print up to 750 x 8 = 6000 failures.
                ADD_FAILURE() << "a unit left its slot at tick " << t;
                return squad;
            }
        }
        return squad;
    };
    MovementWorld first;
    const EntityHandle squad = walk(first, true);
    const SquadMotor& motor = first.frame.Get<SquadMotor>(squad);
    EXPECT_TRUE(motor.IsTargetPositionReached);
    EXPECT_FALSE(first.frame.Get<SimKit::SimPathAgent>(squad).IsActive());
    // Arrival is judged by a circle that grows with the troop's radius, so the head need not stand
    // exactly on the target.
    EXPECT_LE(FixedVector3::GroundDistance(first.Position(squad), V(0, 30)),
              SquadMotorSystem::ArrivalRadiusFactor * first.frame.Get<Troop>(squad).Radius);
    for (const EntityHandle u : first.Units(squad)) {
        EXPECT_LE(first.SlotError(squad, u), Units(0.2)) << "every unit stands in its slot";
        EXPECT_EQ(first.Position(u).Y, FixedPoint::Zero);
    }
    MovementWorld second;
    walk(second, false);
    // The simulation has to be deterministic: the same orders in a fresh world must end in the
    // same state, compared here through the frame checksum.
    EXPECT_EQ(first.frame.CalculateChecksum(), second.frame.CalculateChecksum());
}

TEST(SquadWalk, TheHeadWaitsForAStragglerAndGoesOnWhenItHasCaughtUp) {
    constexpr int32_t PinFrom = 20, PinUntil = 160;
    auto walk = [](MovementWorld& w, std::vector<FixedPoint>& headZ, std::vector<bool>& straggling) {
        const EntityHandle squad = w.Spawn(0, V(0, -32));
        const EntityHandle straggler = w.Units(squad).front();
        FixedVector3 pinned;
        int32_t tick = 0;
        // Beyond this distance from the troop position a unit counts as a straggler. The halt
        // expected further down holds only while this sum matches the rule of the squad motor, so
        // the two must change together.
        const FixedPoint reach = w.frame.FindAsset<SquadCardSettings>(SimKit::SimAssetId{KnightCard})->UnitNavAgentRadius +
                                 w.frame.Get<Troop>(squad).Radius;
        // Runs after the navigation step, so it sees what the squad motor of the tick sees.
        w.hook = [&](SimKit::Frame& frame) {
            // The position is taken once, at tick 20, and written back on each tick up to 159.
            // From tick 160 the unit moves freely again. The hook refers to locals of walk, so the
            // world is ticked only while walk is running.
            if (tick == PinFrom) pinned = frame.Get<SimKit::EntityTransform>(straggler).Position;
            if (tick >= PinFrom && tick < PinUntil) frame.GetPointer<SimKit::EntityTransform>(straggler)->Position = pinned;
            const FixedVector3 mean = frame.Get<Troop>(squad).Position;
            straggling.push_back(FixedVector3::GroundDistance(frame.Get<SimKit::EntityTransform>(straggler).Position, mean) > reach);
        };
        SquadMotorSystem::SetTargetPosition(w.frame, squad, V(0, 0));
        for (; tick < 600; ++tick) {
            w.Tick();
            // One head position is stored per tick and the hook adds one straggling entry in the
            // same tick, so index t means the same tick in both lists.
            headZ.push_back(w.Position(squad).Z);
        }
        return squad;
    };
    MovementWorld first;
    std::vector<FixedPoint> z;
    std::vector<bool> straggling;
    const EntityHandle squad = walk(first, z, straggling);
    int32_t waited = 0;
    // Stops one entry early because each check reads the position of the following tick.
    for (size_t t = 0; t + 1 < z.size(); ++t) {
        // Seen out of reach in tick t, the head is halted and does not move in the next tick.
        if (straggling[t]) {
            EXPECT_EQ(z[t + 1], z[t]) << "tick " << t;
            ++waited;
        }
    }
    // Without this the loop above could pass without having checked anything.
    EXPECT_GT(waited, 50) << "the straggler was held out of reach for a while";
    EXPECT_FALSE(straggling.back());
    // Entry 159 is the last tick with the unit pinned. From a start at -32 the head has covered
    // less than 8 units by then.
    EXPECT_LT(z[PinUntil - 1], Units(-24)) << "the head waited instead of walking on";
    EXPECT_TRUE(first.frame.Get<SquadMotor>(squad).IsTargetPositionReached) << "one order was enough to arrive";
    EXPECT_LE(FixedVector3::GroundDistance(first.Position(squad), V(0, 0)), Units(0.6));

    MovementWorld second;
    std::vector<FixedPoint> z2;
    std::vector<bool> s2;
    walk(second, z2, s2);
    EXPECT_EQ(first.frame.CalculateChecksum(), second.frame.CalculateChecksum());
}

// Walks north, then is sent to a target whose direction turns the head by about `turn` degrees.
struct TurnRun {
    MovementWorld w;
    EntityHandle squad;
    // Entry i belongs to the i-th unit returned by w.Units, so SlotsChanged relies on that order
    // being the same before and after the turn.
    std::vector<int32_t> slotsBefore;
    FixedQuaternion expected;  // the look rotation toward the first waypoint of the new path
    FixedQuaternion after;

    void Run(double dx, double dz) {
        squad = w.Spawn(0, V(0, -32));
        SquadMotorSystem::SetTargetPosition(w.frame, squad, V(0, 20));
        w.Tick(150);
        for (const EntityHandle u : w.Units(squad)) slotsBefore.push_back(w.frame.Get<UnitMotor>(u).FormationIndex);
        const FixedVector3 head = w.Position(squad);
        // The target is set relative to the head, so the turn angle depends only on dx and dz and
        // not on how far the squad got in the first 150 ticks.
        SquadMotorSystem::SetTargetPosition(w.frame, squad, head + V(dx, dz));
        w.Tick();  // hands the new path to the agent
        // The navigation step plans the path; the motor turns the head in the same tick.
        w.hook = [this](SimKit::Frame& frame) {
            FixedVector3 waypoint;
            const auto& agent = frame.Get<SimKit::SimPathAgent>(squad);
            if (!agent.TryGetWaypoint(frame, agent.WaypointIndex, waypoint)) return;
            const FixedVector3 p = frame.Get<SimKit::EntityTransform>(squad).Position;
            // The height is left out, so the expected rotation turns around the vertical axis
            // only. It starts from the head's position during this tick, which is what the motor
            // works with.
            expected = FixedQuaternion::LookRotation({waypoint.X - p.X, FixedPoint::Zero, waypoint.Z - p.Z});
        };
        w.Tick();
        // Later ticks must not overwrite expected with the look direction of another waypoint; the
        // tests go on ticking this world after Run.
        w.hook = nullptr;
        after = w.Head(squad).Rotation;
    }
    int32_t SlotsChanged() {
        int32_t changed = 0;
        const auto units = w.Units(squad);
        for (size_t i = 0; i < units.size(); ++i) changed += w.frame.Get<UnitMotor>(units[i]).FormationIndex != slotsBefore[i] ? 1 : 0;
        return changed;
    }
};

TEST(SquadWalk, SnapsRoundAtATurnSharperThanTheLimitAndReassignsTheSlots) {
    TurnRun sharp;
    sharp.Run(6, -8);  // about 143 degrees from north; the knight's limit is 80
    // The turn of 143 degrees lies above this limit and the 20 degrees of the gentle run below it,
    // so the two runs take different branches.
    EXPECT_EQ(sharp.w.frame.Get<SquadMotor>(sharp.squad).ResetRotationAngle, FixedPoint::FromInt(80));
    EXPECT_EQ(sharp.after, sharp.expected) << "the head faces the waypoint at once";
    // At least half of the eight units must get a different slot.
    EXPECT_GE(sharp.SlotsChanged(), 4) << "the ranks swap when the formation turns round";

    TurnRun gentle;
    gentle.Run(3, 8);  // about 20 degrees: the head turns gradually and keeps its slots
    // One tick after the new path more than 5 of the 20 degrees are still left, so the head did
    // not snap.
    EXPECT_GT(FixedQuaternion::Angle(gentle.after, gentle.expected), FixedPoint::FromInt(5));
    EXPECT_EQ(gentle.SlotsChanged(), 0);

    // The snapped squad walks on to its new target in formation.
    sharp.w.Tick(250);
    EXPECT_TRUE(sharp.w.frame.Get<SquadMotor>(sharp.squad).IsTargetPositionReached);
    for (const EntityHandle u : sharp.w.Units(sharp.squad)) EXPECT_LE(sharp.w.SlotError(sharp.squad, u), Units(0.2));

    TurnRun again;
    again.Run(6, -8);
    again.w.Tick(250);
    EXPECT_EQ(sharp.w.frame.CalculateChecksum(), again.w.frame.CalculateChecksum());
}

// Two squads whose paths cross near (0, -24.5): the first reaches the crossing sooner.
struct CrossingRun {
    MovementWorld w;
    EntityHandle sooner, later;
    bool laterGaveWay = false, soonerGaveWay = false;
    // Starts at the largest value, so the first tick always replaces it.
    FixedPoint slowestLaterSpeed = FixedPoint::MaxValue;
    int32_t reducedEntries = 0;

    void Run(int32_t laterTeam) {
        // The paths run along z = x - 24.5 and z = -x - 24.5 and meet at (0, -24.5). This squad
        // starts about 4.9 from that point and the other about 5.7, which decides who is later.
        // The third argument matches the walking direction, so neither has to turn first.
        sooner = w.Spawn(0, V(-3.5, -28), 45);
        later = w.Spawn(laterTeam, V(4, -28.5), -45);
        SquadMotorSystem::SetTargetPosition(w.frame, sooner, V(4.5, -20));
        SquadMotorSystem::SetTargetPosition(w.frame, later, V(-4, -20.5));
        for (int32_t t = 0; t < 300; ++t) {
            w.Tick();
            const SquadMotor& m = w.frame.Get<SquadMotor>(later);
            // The flag falls again once the crossing is clear, so it is collected over all ticks;
            // its final value alone would not show that the squad gave way.
            laterGaveWay = laterGaveWay || m.GivesWayToIntersectingSquad;
            soonerGaveWay = soonerGaveWay || w.frame.Get<SquadMotor>(sooner).GivesWayToIntersectingSquad;
            int32_t entries = 0;
            for (const FixedPoint f : w.frame.ResolveList(m.SpeedMultipliers())) entries += f == SquadMovementIntersectionSystem::SpeedReduce ? 1 : 0;
            EXPECT_EQ(entries, m.GivesWayToIntersectingSquad ? 1 : 0) << "the flag and the list entry change together";
            reducedEntries = std::max(reducedEntries, entries);
            const FixedPoint speed = w.frame.Get<SimKit::SimSteering>(later).MaxSpeed;
            if (speed < slowestLaterSpeed) slowestLaterSpeed = speed;
        }
    }
};

TEST(SquadWalk, TheLaterOfTwoAlliedSquadsGivesWayAtTheCrossingUntilItIsClear) {
    CrossingRun allies;
    allies.Run(0);
    EXPECT_TRUE(allies.laterGaveWay);
    EXPECT_FALSE(allies.soonerGaveWay);
    // The highest count over the whole run. Giving way lasts many ticks, and the reduction must
    // not be added again on each of them, or the speed would keep halving.
    EXPECT_EQ(allies.reducedEntries, 1);
    const FixedPoint card = allies.w.frame.Get<SquadMotor>(allies.later).DefaultMaxSpeed;
    EXPECT_EQ(allies.slowestLaterSpeed, card * SquadMovementIntersectionSystem::SpeedReduce) << "half speed while giving way";
    const SquadMotor& later = allies.w.frame.Get<SquadMotor>(allies.later);
    EXPECT_FALSE(later.GivesWayToIntersectingSquad) << "the crossing is clear at the end";
    // The entry must be removed again, not just ignored, and the maximum speed has to return to
    // exactly the default value.
    EXPECT_EQ(allies.w.frame.ResolveList(later.SpeedMultipliers()).Count(), 0);
    EXPECT_EQ(allies.w.frame.Get<SimKit::SimSteering>(allies.later).MaxSpeed, card);
    EXPECT_TRUE(later.IsTargetPositionReached);
    EXPECT_TRUE(allies.w.frame.Get<SquadMotor>(allies.sooner).IsTargetPositionReached);

    CrossingRun enemies;
    // Same starts and targets as before; only the team of the second squad differs, so the team
    // alone explains the different result.
    enemies.Run(1);
    EXPECT_FALSE(enemies.laterGaveWay) << "squads of different teams never give way";
    EXPECT_FALSE(enemies.soonerGaveWay);

    CrossingRun again;
    again.Run(0);
    EXPECT_EQ(allies.w.frame.CalculateChecksum(), again.w.frame.CalculateChecksum());
}

}  // namespace
}  // namespace Halvrek::Systems::Test
