// Targets and speeds no honest client sends: huge coordinates, zero-length paths, targets off the
// mesh, absurd speeds. Squads stay on the map, nothing overflows or faults (the sanitizer build
// runs these too), and a rerun gives the same frame.
#include <gtest/gtest.h>

#include <functional>

#include "tests/sim/rules/squads/MovementFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;

struct Extreme {
    const char* name;
    // Run once before the first tick and again in the middle of the walk, so an order has to work
    // on a squad that is already moving.
    std::function<void(MovementWorld&, EntityHandle squad, EntityHandle ally)> order;
};

FixedVector3 All(FixedPoint v) { return {v, v, v}; }

// The map spans -20 to 20 in X and -40 to 40 in Z, edges included. Y must be exactly zero, so a
// huge target height must not leak into a position.
bool OnTheMap(FixedVector3 p) {
    return p.X >= FixedPoint::FromInt(-20) && p.X <= FixedPoint::FromInt(20) && p.Z >= FixedPoint::FromInt(-40) &&
           p.Z <= FixedPoint::FromInt(40) && p.Y == FixedPoint::Zero;
}

TEST(SquadExtremeInput, HugeZeroAndOffMeshTargetsAndAbsurdSpeedsKeepSquadsOnTheMap) {
    const Extreme cases[] = {
        {"largest coordinates", [](MovementWorld& w, EntityHandle s, EntityHandle) { SquadMotorSystem::SetTargetPosition(w.frame, s, All(FixedPoint::MaxValue)); }},
        {"smallest coordinates", [](MovementWorld& w, EntityHandle s, EntityHandle) { SquadMotorSystem::SetTargetPosition(w.frame, s, All(FixedPoint::MinValue)); }},
        {"mixed extremes", [](MovementWorld& w, EntityHandle s, EntityHandle) {
             // FromRaw(1) is the smallest positive step, 1/65536, so this target joins both ends
             // of the range with a value next to zero.
             SquadMotorSystem::SetTargetPosition(w.frame, s, {FixedPoint::MinValue, FixedPoint::MaxValue, FixedPoint::FromRaw(1)});
         }},
        {"off the mesh", [](MovementWorld& w, EntityHandle s, EntityHandle) { SquadMotorSystem::SetTargetPosition(w.frame, s, V(100, 500)); }},
        {"zero-length path", [](MovementWorld& w, EntityHandle s, EntityHandle) { SquadMotorSystem::SetTargetPosition(w.frame, s, w.Position(s)); }},
        {"raw target on the motor", [](MovementWorld& w, EntityHandle s, EntityHandle ally) {
             // Written past the entry point: give-way still measures a bounded segment.
             w.frame.GetPointer<SquadMotor>(s)->SetTargetPosition(w.frame, All(FixedPoint::MaxValue));
             // The ally gets a far corner of its own, so both segments in the crossing test are
             // extreme at once.
             w.frame.GetPointer<SquadMotor>(ally)->SetTargetPosition(w.frame, {FixedPoint::MinValue, FixedPoint::Zero, FixedPoint::MaxValue});
         }},
        {"largest speed", [](MovementWorld& w, EntityHandle s, EntityHandle) {
             w.frame.GetPointer<SquadMotor>(s)->DefaultMaxSpeed = FixedPoint::MaxValue;
             // Units have a base speed of their own, so raising the squad's alone would leave
             // theirs at normal values.
             for (const EntityHandle u : w.Units(s)) w.frame.GetPointer<UnitMotor>(u)->DefaultMaxSpeed = FixedPoint::MaxValue;
             SquadMotorSystem::SetTargetPosition(w.frame, s, V(0, 35));
         }},
        {"largest speed factor", [](MovementWorld& w, EntityHandle s, EntityHandle) {
             // Added twice because the factors are multiplied together: one largest value fits the
             // number range, but the product of two does not.
             w.frame.GetPointer<SquadMotor>(s)->AddSpeedMultiplier(w.frame, FixedPoint::MaxValue);
             w.frame.GetPointer<SquadMotor>(s)->AddSpeedMultiplier(w.frame, FixedPoint::MaxValue);
             SquadMotorSystem::SetTargetPosition(w.frame, s, V(-15, 35));
         }},
        {"negative speed", [](MovementWorld& w, EntityHandle s, EntityHandle) {
             // The target is an ordinary point on the map, so the negative speed is the one
             // unusual input here.
             w.frame.GetPointer<SquadMotor>(s)->DefaultMaxSpeed = FixedPoint::MinValue;
             SquadMotorSystem::SetTargetPosition(w.frame, s, V(0, 35));
         }},
        {"formation turned toward the far corner of the number range", [](MovementWorld& w, EntityHandle s, EntityHandle) {
             SquadMotorSystem::RestoreFormation(w.frame, s, All(FixedPoint::MinValue));
         }},
    };
    for (const Extreme& c : cases) {
        SCOPED_TRACE(c.name);
        // The world is passed in by reference so that the caller can inspect it after the run.
        // Both runs spawn in the same order and give the same orders at the same ticks, which the
        // checksum comparison depends on.
        auto run = [&](MovementWorld& w) {
            const EntityHandle squad = w.Spawn(0, V(0, -30));
            const EntityHandle ally = w.Spawn(0, V(4, -27));
            // The ally walks an ordinary path close by, so avoidance and give-way are at work
            // while the squad carries out its extreme order.
            SquadMotorSystem::SetTargetPosition(w.frame, ally, V(-4, -20));
            c.order(w, squad, ally);
            for (int32_t t = 0; t < 300; ++t) {
                w.Tick();
                // At this point 151 ticks have run. Orders that depend on the current state take
                // it anew, such as the zero-length path, which now aims at wherever the squad
                // stands.
                if (t == 150) c.order(w, squad, ally);  // the same order again, mid-walk
            }
            return squad;
        };
        MovementWorld first;
        const EntityHandle squad = run(first);
        EXPECT_TRUE(OnTheMap(first.Position(squad))) << first.Position(squad).X << " " << first.Position(squad).Z;
        for (const EntityHandle u : first.Units(squad)) EXPECT_TRUE(OnTheMap(first.Position(u)));
        const SquadMotor& motor = first.frame.Get<SquadMotor>(squad);
        // The target the motor walks to is checked as well as the positions: a squad could still
        // be on the map after 300 ticks while heading for a point outside it.
        EXPECT_TRUE(OnTheMap(motor.ClampedTargetPosition) || motor.ClampedTargetPosition == FixedVector3::Zero);
        MovementWorld second;
        run(second);
        EXPECT_EQ(first.frame.CalculateChecksum(), second.frame.CalculateChecksum());
    }
}

}  // namespace
}  // namespace Halvrek::Systems::Test
