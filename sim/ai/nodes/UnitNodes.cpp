/*
 * Carries out a soldier's behaviour node by node. Actions take a target or position from the
 * unit's blackboard and write the result into its motor, transform or attack component; decisions
 * read those components and answer false when one they need is missing. Entering the attack state
 * prepares the hit flags that UnitHitProceedDecision reads, and both entering and leaving raise a
 * signal. Target handles are checked before use, since a stored target can be gone by the time a
 * node runs.
 */
#include "sim/ai/nodes/UnitNodes.h"

#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/ai/nodes/NodeAccess.h"
#include "sim/combat/damage/AttackProcessors.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/squads/AttackHelper.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/UnitMotor.h"
#include "sim/schema/frame/signals/ISignalUnitOnEnterAttackState.h"
#include "sim/schema/frame/signals/ISignalUnitOnExitAttackState.h"

namespace Halvrek::Systems {

using Nodes::IsValid;
using SimKit::FixedQuaternion;
using SimKit::FixedVector2;
using SimKit::FixedVector3;

namespace {

// An entity without a Body counts as not alive, so callers need no separate check for it.
bool BodyAlive(Frame& frame, EntityHandle e) {
    const Body* body = frame.TryGetPointer<Body>(e);
    return body != nullptr && body->IsAlive();
}

}  // namespace

// Tests neither range nor angle; UnitTargetAttackInMaxDistanceDecision and
// UnitTargetAttackInAimAngleDecision answer those questions and have to be asked beforehand where
// they matter. The living check covers the attacker only; for the target a valid handle is enough
// here.
void UnitAttackAction::Update(Frame& frame, EntityHandle entity) const {
    if (!BodyAlive(frame, entity)) return;
    const EntityHandle target = Nodes::Read<EntityHandle>(frame, entity, TargetAttackKey);
    const UnitAttack* attack = frame.TryGetPointer<UnitAttack>(entity);
    if (!IsValid(frame, target) || attack == nullptr) return;
    // Run refuses an index outside the attack list (-1: the squad found no usable attack).
    AttackProcessor::Run(frame, entity, target, attack->AttackId);
}

void UnitAimToTargetAttackAction::AimTo(Frame& frame, EntityHandle entity, EntityHandle target, FixedPoint degreesPerSecond) {
    if (!BodyAlive(frame, entity) || !IsValid(frame, target)) return;
    auto* own = frame.TryGetPointer<SimKit::EntityTransform>(entity);
    const auto* other = frame.TryGetPointer<SimKit::EntityTransform>(target);
    if (own == nullptr || other == nullptr) return;
    const FixedQuaternion look = FixedQuaternion::LookRotation(other->Position - own->Position);
    // The step scales with the tick length: at 180 degrees per second and a tick of 1/30 second
    // the entity turns by at most 6 degrees.
    const FixedQuaternion turned = FixedQuaternion::RotateTowards(own->Rotation, look, degreesPerSecond * frame.DeltaTime());
    // Keeps the yaw alone. The look direction also contains the height difference, and without
    // this step an entity aiming uphill would tilt.
    own->Rotation = FixedQuaternion::Euler(FixedPoint::Zero, turned.ToEuler().Y, FixedPoint::Zero);
}

void UnitAimToTargetAttackAction::Update(Frame& frame, EntityHandle entity) const {
    const UnitMotor* motor = frame.TryGetPointer<UnitMotor>(entity);
    if (motor == nullptr) return;
    AimTo(frame, entity, Nodes::Read<EntityHandle>(frame, entity, TargetAttackRef), motor->RotationSpeed);
}

void UnitIdleRotateToEnemyAction::Update(Frame& frame, EntityHandle entity) const {
    if (UnitMotor* motor = frame.TryGetPointer<UnitMotor>(entity)) motor->HasTargetRotation = true;
}

void UnitMoveToTargetAttackAction::Update(Frame& frame, EntityHandle entity) const {
    if (!BodyAlive(frame, entity)) return;
    const EntityHandle target = Nodes::Read<EntityHandle>(frame, entity, TargetAttackRef);
    UnitMotor* motor = frame.TryGetPointer<UnitMotor>(entity);
    // An invalid target gives a null transform, and the motor then keeps its previous destination.
    const auto* other = IsValid(frame, target) ? frame.TryGetPointer<SimKit::EntityTransform>(target) : nullptr;
    if (motor != nullptr && other != nullptr) motor->SetTargetPosition(frame, other->Position);
}

// Works as a one-shot request: whoever writes a new position must also raise the flag, since a
// position without it is ignored.
void UnitMoveToTargetPositionAction::Update(Frame& frame, EntityHandle entity) const {
    if (!Nodes::Read<bool>(frame, entity, HasTargetPositionKey)) return;
    if (UnitMotor* motor = frame.TryGetPointer<UnitMotor>(entity))
        motor->SetTargetPosition(frame, Nodes::Read<FixedVector3>(frame, entity, TargetPositionKey));
    // Also cleared when there is no motor, so the request is used up either way. Left set, it
    // would send the same position to the motor again at each update.
    Nodes::Write(frame, entity, HasTargetPositionKey, false);
}

void UnitOnStartStopAttackAction::Update(Frame& frame, EntityHandle entity) const {
    UnitAttack* attack = frame.TryGetPointer<UnitAttack>(entity);
    if (attack == nullptr) return;
    attack->IsInAttackState = IsStart;
    attack->IsHitProceed = IsStart;
    // Leaving does not touch IsHit, so the next start can still see a hit that was under way.
    if (!IsStart) {
        frame.Signals().Raise(&ISignalUnitOnExitAttackState::UnitOnExitAttackState, entity);
        return;
    }
    // IsHitProceed stays true only if IsHit is set and the attack length is not exceeded;
    // UnitHitProceedDecision then answers true. With IsHit false, or the length exceeded, both
    // flags are cleared.
    if (!attack->IsHit || attack->IsAttackLengthExceeded(frame)) {
        attack->IsHit = false;
        attack->IsHitProceed = false;
    }
    // Raised last, so listeners see the settled flags.
    frame.Signals().Raise(&ISignalUnitOnEnterAttackState::UnitOnEnterAttackState, entity);
}

void UnitStopMovementAction::Update(Frame& frame, EntityHandle entity) const {
    if (UnitMotor* motor = frame.TryGetPointer<UnitMotor>(entity)) motor->IsStop = true;
}

void UnitUpdateLookAtEnemyPositionAction::Update(Frame& frame, EntityHandle entity) const {
    const Unit* unit = frame.TryGetPointer<Unit>(entity);
    if (unit == nullptr) return;
    const Troop* troop = frame.TryGetPointer<Troop>(unit->SquadOwner);
    const Team* team = frame.TryGetPointer<Team>(unit->SquadOwner);
    UnitMotor* motor = frame.TryGetPointer<UnitMotor>(entity);
    if (troop == nullptr || team == nullptr || motor == nullptr) return;
    const int32_t teamId = team->ID;
    const FixedVector3 position = troop->Position;
    FixedVector3 point;
    TroopHelper::SharedNearOpponentTroopOrSpawnPoint(frame, teamId, position, point);
    // The motor is fetched again because the helper received the mutable frame; the write does not
    // rely on a pointer taken before that call.
    if (UnitMotor* m = frame.TryGetPointer<UnitMotor>(entity)) m->LookAtPointEnemyPosition = point;
}

bool UnitHitProceedDecision::Decide(Frame& frame, EntityHandle entity) const {
    const UnitAttack* attack = frame.TryGetPointer<UnitAttack>(entity);
    return attack != nullptr && attack->IsHitProceed;
}

bool UnitIsAttackDecision::Decide(Frame& frame, EntityHandle entity) const {
    const UnitAttack* attack = frame.TryGetPointer<UnitAttack>(entity);
    return attack != nullptr && attack->IsAttack;
}

bool UnitTargetAttackInAimAngleDecision::InAngle(Frame& frame, EntityHandle entity, EntityHandle target, FixedPoint maxAngle) {
    if (!IsValid(frame, target)) return false;
    const auto* own = frame.TryGetPointer<SimKit::EntityTransform>(entity);
    const auto* other = frame.TryGetPointer<SimKit::EntityTransform>(target);
    if (own == nullptr || other == nullptr) return false;
    // Height is dropped on both sides, so a target high above the ground but straight ahead still
    // counts as ahead.
    const FixedVector2 dir = (other->Position.XZ() - own->Position.XZ()).Normalized();
    return FixedVector2::Angle(own->Forward().XZ(), dir) <= maxAngle;
}

bool UnitTargetAttackInAimAngleDecision::Decide(Frame& frame, EntityHandle entity) const {
    return InAngle(frame, entity, Nodes::Read<EntityHandle>(frame, entity, TargetAttackRef), MaxAngle);
}

bool UnitTargetAttackInMaxDistanceDecision::Decide(Frame& frame, EntityHandle entity) const {
    const EntityHandle target = Nodes::Read<EntityHandle>(frame, entity, TargetAttackKey);
    const UnitAttack* attack = frame.TryGetPointer<UnitAttack>(entity);
    if (!IsValid(frame, target) || attack == nullptr) return false;
    const auto attacks = frame.ResolveList(attack->Attacks());
    Attack current;
    if (!attacks.IsValid() || !attacks.TryGet(attack->AttackId, current)) return false;
    const AttackSettings* settings = frame.FindAsset<AttackSettings>(current.AttackSettings.Id);
    if (settings == nullptr) return false;
    const FixedPoint d = AttackHelper::GetDistanceWithRadius(frame, entity, target);
    FixedPoint max = settings->GetSettings().MaxDistance;
    // The multiplier changes the maximum before the blend below, so it also shifts the distances
    // in between; the minimum stays as it is.
    if (settings->IsRanged()) max = max * attack->GetRangeMaxDistanceMultiplier(frame);
    const FixedPoint min = settings->GetSettings().MinDistance;
    // Blends from minimum to maximum. With minimum 2, maximum 10 and ApproachDistance 0.5 the
    // limit is 2 + 0.5 * 8 = 6, so a distance of 6 passes and 7 fails. Only the upper limit is
    // tested: a distance of 1 passes too.
    return min + ApproachDistance * (max - min) >= d;
}

bool UnitTargetPointReachedDecision::Decide(Frame& frame, EntityHandle entity) const {
    const UnitMotor* motor = frame.TryGetPointer<UnitMotor>(entity);
    return motor != nullptr && motor->IsTargetPositionReached;
}

}  // namespace Halvrek::Systems
