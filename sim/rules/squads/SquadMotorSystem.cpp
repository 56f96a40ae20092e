/*
 * Drives the head of a squad, the path agent its units gather round, and keeps the units in their
 * slots. SetTargetPosition, SetStop and RestoreFormation leave requests on the SquadMotor, and
 * Update works through them. It applies forced steps first, then passes a waiting target to the
 * path agent, judges arrival and hands out slot positions. After that it records the velocity and
 * last position that the give-way rule reads, and only then decides whether the head may go on.
 * Speed changes arrive as a signal and are written through at once, while a unit's death just sets
 * a flag for Update.
 */
#include "sim/rules/squads/SquadMotorSystem.h"

#include <vector>

#include "platform/botai/StateMachineAgent.h"
#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/nav/SimAvoidance.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/squads/PathFindingHelper.h"
#include "sim/schema/components/UnitMotor.h"
#include "sim/schema/frame/signals/ISignalUnitSetTargetPosition.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedQuaternion;
using SimKit::FixedVector2;
using SimKit::FixedVector3;
using SimKit::Frame;

namespace {

// Works on the raw value, which has 16 fractional bits, so the limit of 2^30 stands for 16384
// units. An input of 20000 comes back as 16384 and -20000 as -16384; values within the range pass
// unchanged.
FixedPoint BoundRaw(FixedPoint v) {
    const int64_t l = SquadMotorSystem::TargetLimitRaw;
    return FixedPoint::FromRaw(v.RawValue > l ? l : (v.RawValue < -l ? -l : v.RawValue));
}

// A card that can't be found gives zero, which leaves MayMove with the troop radius alone as the
// allowed distance.
FixedPoint UnitNavAgentRadiusOf(Frame& frame, const Troop& troop) {
    const SquadCardSettings* card = frame.FindAsset<SquadCardSettings>(troop.Settings.Id);
    return card != nullptr ? card->UnitNavAgentRadius : FixedPoint::Zero;
}

// A unit whose own state machine does not run yet takes its slot straight from its squad; one with a
// machine gets it through its blackboard (the signal) and its machine's actions.
bool FollowsSlotDirectly(Frame& frame, EntityHandle unit) {
    const BotAI::StateMachineAgent* agent = frame.TryGetPointer<BotAI::StateMachineAgent>(unit);
    return agent == nullptr || !agent->HasMachine();
}

}  // namespace

FixedVector3 SquadMotorSystem::BoundTarget(FixedVector3 target) {
    return {BoundRaw(target.X), BoundRaw(target.Y), BoundRaw(target.Z)};
}

bool SquadMotorSystem::SetTargetPosition(Frame& frame, EntityHandle squad, FixedVector3 target) {
    if (!frame.Exists(squad) || !frame.Has<Squad>(squad)) return false;
    SquadMotor* motor = frame.TryGetPointer<SquadMotor>(squad);
    if (motor == nullptr) return false;
    motor->SetTargetPosition(frame, BoundTarget(target));
    return true;
}

bool SquadMotorSystem::SetStop(Frame& frame, EntityHandle squad, bool stop) {
    if (!frame.Exists(squad)) return false;
    SquadMotor* motor = frame.TryGetPointer<SquadMotor>(squad);
    if (motor == nullptr) return false;
    // MayMove reads this flag during Update, which then stops the agent and its steering. The
    // target is kept, so clearing the flag is enough to let the squad walk on.
    motor->IsStop = stop;
    return true;
}

bool SquadMotorSystem::RestoreFormation(Frame& frame, EntityHandle squad, FixedVector3 lookAtPoint) {
    if (!frame.Exists(squad)) return false;
    SquadMotor* motor = frame.TryGetPointer<SquadMotor>(squad);
    if (motor == nullptr) return false;
    motor->RestoreFormation(BoundTarget(lookAtPoint));
    return true;
}

bool SquadMotorSystem::ArrivalTest(const Troop& troop, const SimKit::SimPathAgent& agent, const SimKit::EntityTransform& head) {
    // Compares with the agent's target, not the motor's, so a request the agent has not been given
    // yet does not count. With a troop radius of 5 the head has arrived within about 1 unit.
    return FixedVector3::GroundDistanceAtMost(head.Position, agent.CurrentTarget(), ArrivalRadiusFactor * troop.Radius);
}

// Puts the head one troop radius ahead of Troop.Position in the given direction, plus one tick of
// steering velocity. The head's former position plays no part, so a head that ran ahead is pulled
// back to its squad. Steering velocity is two-dimensional, and its Y is the world's Z.
void SquadMotorSystem::ForceStep(Frame& frame, const Troop& troop, const SimKit::SimSteering& steering,
                                 SimKit::EntityTransform& head, FixedVector3 direction) {
    head.Rotation = FixedQuaternion::LookRotation(direction);
    const FixedVector3 step{steering.Velocity.X, FixedPoint::Zero, steering.Velocity.Y};
    head.Position = troop.Position + direction.Normalized() * troop.Radius + step * frame.DeltaTime();
}

// Slots choose in list order among the units still free. With units at 0 and 3 on a line and slots
// at 2 and 4, the first slot takes the unit at 3, and the second is left with the unit at 0. Units
// left over when the slots run out keep their earlier FormationIndex.
void SquadMotorSystem::UpdateFormation(Frame& frame, const Troop& troop, const Squad& squad, const SimKit::EntityTransform& head) {
    const SimKit::FrameList<EntityHandle> units = frame.ResolveList(squad.Units());
    const SimKit::FrameList<FixedVector2> formations = frame.ResolveList(squad.Formations());
    std::vector<int32_t> free;
    for (int32_t i = 0; i < units.Count(); ++i) {
        if (frame.Has<UnitMotor>(units.Get(i))) free.push_back(i);
    }
    for (int32_t s = 0; s < formations.Count() && !free.empty(); ++s) {
        const FixedVector3 slot = PathFindingHelper::CalculateUnitPosition(troop.Position, head.Rotation, formations.Get(s));
        size_t best = 0;
        FixedPoint bestDistance;
        for (size_t k = 0; k < free.size(); ++k) {
            const UnitMotor& motor = frame.Get<UnitMotor>(units.Get(free[k]));
            const FixedPoint d = FixedVector3::GroundDistance(motor.LastFramePosition, slot);
            if (k == 0 || d <= bestDistance) {
                best = k;
                bestDistance = d;
            }
        }
        frame.GetPointer<UnitMotor>(units.Get(free[best]))->FormationIndex = s;
        // erase keeps the remaining indices in ascending order, which the rule for equal distances
        // relies on.
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(best));
    }
}

bool SquadMotorSystem::MayMove(Frame& frame, const Troop& troop, const Squad& squad, const SquadMotor& motor) {
    if (motor.IsStop) return false;
    const SimKit::FrameList<EntityHandle> units = frame.ResolveList(squad.Units());
    if (units.Count() == 0) return false;
    // Measured from Troop.Position, not from the head. With a troop radius of 4 and an agent
    // radius of 0.5, a single unit 4.6 away holds the whole squad.
    const FixedPoint reach = UnitNavAgentRadiusOf(frame, troop) + troop.Radius;
    for (const EntityHandle unit : units) {
        const SimKit::EntityTransform* t = frame.TryGetPointer<SimKit::EntityTransform>(unit);
        // A unit without a transform can't be measured and does not hold the squad back.
        if (t == nullptr) continue;
        if (!FixedVector3::GroundDistanceAtMost(t->Position, troop.Position, reach)) return false;
    }
    return true;
}

bool SquadMotorSystem::TryForceRotation(Frame& frame, const SquadMotor& motor, const SimKit::SimPathAgent& agent,
                                        SimKit::EntityTransform& head) {
    if (agent.WaypointIndex == 0) return false;
    FixedVector3 waypoint;
    if (!agent.TryGetWaypoint(frame, agent.WaypointIndex, waypoint)) return false;
    // Height is dropped, so a slope alone never counts as a bend.
    const FixedVector3 w{waypoint.X - head.Position.X, FixedPoint::Zero, waypoint.Z - head.Position.Z};
    const FixedQuaternion look = FixedQuaternion::LookRotation(w);
    if (FixedQuaternion::Angle(head.Rotation, look) <= motor.ResetRotationAngle) return false;
    head.Rotation = look;
    return true;
}

void SquadMotorSystem::UpdateUnitTargets(Frame& frame, const Squad& squad, const SimKit::EntityTransform& head) {
    const SimKit::FrameList<EntityHandle> units = frame.ResolveList(squad.Units());
    const SimKit::FrameList<FixedVector2> formations = frame.ResolveList(squad.Formations());
    // By index, each element read anew: a unit's target signal may write its blackboard, which can grow the
    // frame heap and move these lists while the loop runs.
    for (int32_t i = 0; i < units.Count(); ++i) {
        const EntityHandle unit = units.Get(i);
        if (unit.IsNone()) continue;
        UnitMotor* motor = frame.TryGetPointer<UnitMotor>(unit);
        FixedVector2 offset;
        // A FormationIndex outside the slot list makes TryGet fail, and the unit then gets neither
        // a target nor a signal.
        if (motor == nullptr || !formations.TryGet(motor->FormationIndex, offset)) continue;
        const FixedVector3 target = PathFindingHelper::CalculateUnitPosition(head.Position, head.Rotation, offset);
        if (FollowsSlotDirectly(frame, unit)) motor->SetTargetPosition(frame, target);
        frame.Signals().Raise(&ISignalUnitSetTargetPosition::UnitSetTargetPosition, unit, target);
    }
}

void SquadMotorSystem::Update(Frame& frame, SquadMotorFilter& filter) {
    const Troop& troop = *filter.Get<Troop>();
    const Squad& squad = *filter.Get<Squad>();
    SquadMotor& motor = *filter.Get<SquadMotor>();
    SimKit::SimPathAgent& agent = *filter.Get<SimKit::SimPathAgent>();
    SimKit::EntityTransform& head = *filter.Get<SimKit::EntityTransform>();
    SimKit::SimSteering& steering = *filter.Get<SimKit::SimSteering>();

    // The reset goes first because a restore in the same tick takes its direction from the head
    // position left here.
    if (motor.IsNeedReset) {
        ForceStep(frame, troop, steering, head, troop.Direction);
        motor.IsNeedReset = false;
    }
    if (motor.IsRestoreFormation) {
        const FixedVector3 d = (motor.lookAtPointRestoreFormation - head.Position).Normalized();
        ForceStep(frame, troop, steering, head, d);
        // A quarter of the radius lies just beyond the arrival distance of a fifth, so this short
        // walk does not count as done before it starts: with radius 4 the target is 1 unit ahead
        // and arrival needs about 0.8.
        motor.SetTargetPosition(frame, head.Position + d * (troop.Radius / 4));
        UpdateFormation(frame, troop, squad, head);
        motor.IsRestoreFormation = false;
    }
    if (motor.HasTargetPosition) {
        motor.HasTargetPosition = false;
        // Only a repeat of a target already reached is dropped. A different target close by must
        // still go to the agent, and the same target must be sent again after a halt on the way.
        if (!(ArrivalTest(troop, agent, head) && motor.LastAgentTargetPosition == motor.ClampedTargetPosition)) {
            if (!agent.IsActive()) agent.SetTarget(FixedVector3::Zero, motor.NavMesh);
            agent.SetTarget(motor.ClampedTargetPosition, motor.NavMesh);
            motor.LastAgentTargetPosition = motor.ClampedTargetPosition;
        }
    }
    // Judged after the agent has its new target; earlier, the test would report arrival at the
    // previous one.
    motor.IsTargetPositionReached = !agent.IsActive() || ArrivalTest(troop, agent, head);
    // A reshuffle requested by UnitDead waits while the squad stands at its target, and the flag
    // stays set until then.
    if (motor.IsNeedUpdateFormation && (motor.HasTargetPosition || !motor.IsTargetPositionReached)) {
        UpdateFormation(frame, troop, squad, head);
        motor.IsNeedUpdateFormation = false;
    }
    // Comes before the MayMove decision, so units still receive their slots in a tick that ends
    // with the head halted, and can close up.
    if (agent.IsActive()) UpdateUnitTargets(frame, squad, head);

    const FixedPoint dt = frame.DeltaTime();
    // Includes any forced step made above, and must be taken before LastFramePosition is
    // overwritten. A move of 0.3 units in a tick of 0.05 seconds gives a velocity of 6.
    const FixedVector3 moved = head.Position - motor.LastFramePosition;
    motor.Velocity = {moved.X / dt, moved.Y / dt, moved.Z / dt};
    motor.LastFrameRotation = head.Rotation;
    motor.LastFramePosition = head.Position;

    if (MayMove(frame, troop, squad, motor)) {
        // A snap swings every slot round the squad, so the slots are matched again to spare units
        // a walk across the formation.
        if (TryForceRotation(frame, motor, agent, head)) UpdateFormation(frame, troop, squad, head);
    } else {
        // A head halted on its way takes the path up again by itself as soon as it may move: the
        // request is renewed, so one order is enough and a caller need not repeat it every tick.
        if (agent.IsActive()) motor.HasTargetPosition = true;
        // Stays after the IsActive check, which has to see the agent as it was before the halt.
        agent.Stop(&steering);
    }
    steering.MaxSpeed = motor.DefaultMaxSpeed * motor.GetSpeedMultiplier(frame);
}

// Brings a changed multiplier to the head and the units without waiting for their next update.
// With DefaultMaxSpeed 4 and a multiplier of 0.5 the head gets 2, and its avoidance priority
// follows from that speed. Components that are absent are skipped one by one.
void SquadMotorSystem::SquadUpdateMoveSpeed(Frame& frame, EntityHandle entityRef) {
    if (!frame.Exists(entityRef)) return;
    const SquadMotor* motor = frame.TryGetPointer<SquadMotor>(entityRef);
    if (motor == nullptr) return;
    const FixedPoint m = motor->GetSpeedMultiplier(frame);
    const FixedPoint speed = motor->DefaultMaxSpeed * m;
    if (SimKit::SimAvoidance* avoidance = frame.TryGetPointer<SimKit::SimAvoidance>(entityRef)) {
        avoidance->SetPriority(PathFindingHelper::AvoidancePriority(speed));
    }
    if (SimKit::SimSteering* steering = frame.TryGetPointer<SimKit::SimSteering>(entityRef)) steering->MaxSpeed = speed;
    const Squad* squad = frame.TryGetPointer<Squad>(entityRef);
    if (squad == nullptr) return;
    for (const EntityHandle unit : frame.ResolveList(squad->Units())) {
        UnitMotor* unitMotor = frame.TryGetPointer<UnitMotor>(unit);
        if (unitMotor == nullptr) continue;
        // Written before CurrentMaxSpeed is asked for the unit's limit.
        unitMotor->SpeedMultiplier = m;
        if (SimKit::SimSteering* s = frame.TryGetPointer<SimKit::SimSteering>(unit)) s->MaxSpeed = unitMotor->CurrentMaxSpeed();
    }
}

void SquadMotorSystem::UnitDead(Frame& frame, EntityHandle /*unitEntityRef*/, EntityHandle squadOwnerEntityRef) {
    if (!frame.Exists(squadOwnerEntityRef)) return;
    // Several deaths before the next Update cost a single reshuffle.
    if (SquadMotor* motor = frame.TryGetPointer<SquadMotor>(squadOwnerEntityRef)) motor->IsNeedUpdateFormation = true;
}

}  // namespace Halvrek::Systems
