/*
 * Moves a unit's orders into its navigation and transform once per tick: first a new walking
 * target, then a turn, then arrival, velocity and speed limit. HasTargetPosition and
 * HasTargetRotation are one-shot requests, cleared as they are taken up, so whoever wants more
 * must set them again.
 */
#include "sim/rules/squads/UnitMotorSystem.h"

#include <vector>

#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/FixedVector3.h"

namespace Halvrek::Systems {

using SimKit::FixedPoint;
using SimKit::FixedQuaternion;
using SimKit::FixedVector3;

namespace {
// The last turn of each unit (by entity index), as its inputs and result: a unit that stands facing
// its enemy asks the same turn tick after tick, and a turn is a pure function of these inputs.
struct LastTurns : SimKit::FrameScratch {
    // The result is reused only when toEnemy, from and t all match; known keeps a fresh,
    // default-filled slot from matching by chance.
    struct Turn {
        bool known = false;
        FixedVector3 toEnemy;
        FixedQuaternion from;
        FixedPoint t;
        FixedQuaternion result;
    };
    std::vector<Turn> byEntity;
};
}  // namespace

bool UnitMotorSystem::ArrivalTest(const Body& body, const SimKit::SimPathAgent& agent, const SimKit::EntityTransform& transform) {
    // For a body radius of 0.5 the unit has arrived within 0.125 of the agent's target.
    return FixedVector3::GroundDistanceAtMost(transform.Position, agent.CurrentTarget(), ArrivalRadiusFactor * body.Radius);
}

void UnitMotorSystem::Update(SimKit::Frame& frame, UnitMotorFilter& filter) {
    UnitMotor& motor = *filter.Get<UnitMotor>();
    const Body& body = *filter.Get<Body>();
    SimKit::SimPathAgent& agent = *filter.Get<SimKit::SimPathAgent>();
    SimKit::SimSteering& steering = *filter.Get<SimKit::SimSteering>();
    SimKit::EntityTransform& transform = *filter.Get<SimKit::EntityTransform>();
    const FixedPoint dt = frame.DeltaTime();

    if (motor.HasTargetPosition) {
        motor.HasTargetPosition = false;
        // The agent is left alone only if the unit already stands at its target and the requested
        // place has not changed.
        if (!(ArrivalTest(body, agent, transform) && motor.LastAgentTargetPosition == motor.ClampedTargetPosition)) {
            if (!agent.IsActive()) agent.SetTarget(FixedVector3::Zero, motor.NavMesh);
            agent.SetTarget(motor.ClampedTargetPosition, motor.NavMesh);
            motor.LastAgentTargetPosition = motor.ClampedTargetPosition;
        }
    }
    if (motor.HasTargetRotation) {
        motor.HasTargetRotation = false;
        const FixedVector3 toEnemy = motor.LookAtPointEnemyPosition - transform.Position;
        FixedPoint t = dt * TurnRatePerSecond;
        // The slerp does not clamp, so t is held to 0..1 here: a tick of 0.5 s would give 1.5 and
        // turn past the enemy.
        if (t < FixedPoint::Zero) t = FixedPoint::Zero;
        if (t > FixedPoint::One) t = FixedPoint::One;
        auto& turns = frame.Scratch<LastTurns>().byEntity;
        const auto index = static_cast<size_t>(filter.Entity.Index);
        // Growing may move the elements, so the reference to the slot is taken only afterwards.
        if (index >= turns.size()) turns.resize(index + 1);
        LastTurns::Turn& last = turns[index];
        if (!(last.known && last.toEnemy == toEnemy && last.from == transform.Rotation && last.t == t)) {
            last = {true, toEnemy, transform.Rotation, t,
                    FixedQuaternion::SlerpUnclamped(transform.Rotation, FixedQuaternion::LookRotation(toEnemy.Normalized()), t)};
        }
        transform.Rotation = last.result;
    }
    motor.IsTargetPositionReached = !agent.IsActive() || ArrivalTest(body, agent, transform);

    const FixedVector3 moved = transform.Position - motor.LastFramePosition;
    motor.Velocity = {moved.X / dt, moved.Y / dt, moved.Z / dt};
    motor.LastFramePosition = transform.Position;

    steering.MaxSpeed = motor.CurrentMaxSpeed();
    // Stopping comes last, so IsStop also wins over a target set earlier in the same tick.
    if (motor.IsStop) agent.Stop(&steering);
}

}  // namespace Halvrek::Systems
