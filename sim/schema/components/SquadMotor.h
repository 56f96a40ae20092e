/*
 * Holds what a squad needs to move: the requested and clamped targets, speed factors, formation
 * requests and remembered poses. An order enters through SetTargetPosition, which updates both
 * targets and the state flags together; a request to re-form enters through RestoreFormation. Both
 * change only this record, so a caller working on a copy has to store it back in the frame. The
 * allowed speed is computed when asked for, from DefaultMaxSpeed and the current factors. The
 * prototype mirrors the record with plain vectors and Euler angles.
 */
#pragma once
// Movement state of a squad entity (its head follows the navigation path; units keep formation
// around it). The one-shot request flags are raised by orders and state machines and served by
// the movement rules.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameHeapRef.h"
#include "platform/simkit/nav/SimNavAgentConfigRef.h"
#include "platform/simkit/nav/SimNavMeshRef.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

// The setters below keep related fields in step; writing those fields one at a time can leave a
// flag and its data disagreeing.
struct SquadMotor {
    SimKit::FrameBool GivesWayToIntersectingSquad;
    // Raised by SetTargetPosition along with TargetPosition; no method of this struct lowers it.
    SimKit::FrameBool HasTargetPosition;
    SimKit::FrameBool IsNeedReset;
    SimKit::FrameBool IsNeedUpdateFormation;
    // Goes with lookAtPointRestoreFormation, which RestoreFormation sets in the same call.
    SimKit::FrameBool IsRestoreFormation;
    // Cleared by each SetTargetPosition, even when the target is unchanged.
    SimKit::FrameBool IsStop;
    // Also cleared by each SetTargetPosition, so a squad standing on its target is marked as not
    // yet arrived when the same order is repeated.
    SimKit::FrameBool IsTargetPositionReached;
    SimKit::FrameBool SquadMotorInRotateState;
    // Separate factors behind a handle; copies of the record refer to the same list.
    SimKit::FrameListPtr<SimKit::FixedPoint> SpeedMultipliersPtr;
    SimKit::SimNavMeshRef NavMesh;
    SimKit::SimNavAgentConfigRef NavMeshAgentConfig;
    // The base speed before factors. Change speed for a while by adding a factor, not by editing
    // this, so that effects can be undone independently.
    SimKit::FixedPoint DefaultMaxSpeed;
    SimKit::FixedPoint LastMovementRotationRadius;
    SimKit::FixedPoint ResetRotationAngle;
    SimKit::FixedPoint RotationSpeed;
    // Taken from the battle controller's clock when the target changes: a point in time, not a
    // length.
    SimKit::FixedPoint StartMovementTime;
    SimKit::FixedPoint StartRetreatTime;
    // TargetPosition after clamping to NavMesh. It is recomputed only inside SetTargetPosition
    // when the target differs, so writing TargetPosition directly leaves this one behind.
    SimKit::FixedVector3 ClampedTargetPosition;
    SimKit::FixedVector3 LastAgentTargetPosition;
    SimKit::FixedVector3 LastFramePosition;
    SimKit::FixedVector3 LastMovementRotatePivot;
    // The point as ordered, which may lie off the navigation mesh. SetTargetPosition compares new
    // orders with it, so putting the clamped point here would make a repeated off-mesh order look
    // new and restart the movement time.
    SimKit::FixedVector3 TargetPosition;
    // A vector, so it carries direction as well as speed; the limit from GetCurrentMaxSpeed is a
    // single number.
    SimKit::FixedVector3 Velocity;
    SimKit::FixedVector3 lookAtPointRestoreFormation;
    // A quaternion here, but Euler angles in the prototype, so this field cannot be copied across
    // unconverted.
    SimKit::FixedQuaternion LastFrameRotation;

    static constexpr std::string_view TypeName = "SquadMotor";

    [[nodiscard]] SimKit::FrameListPtr<SimKit::FixedPoint> SpeedMultipliers() const {
        return SpeedMultipliersPtr;
    }
    // Swaps the whole set of factors by handle, so GetSpeedMultiplier uses the new list from the
    // next call on.
    void SpeedMultipliers(SimKit::FrameListPtr<SimKit::FixedPoint> list) { SpeedMultipliersPtr = list; }

    // A target that differs from TargetPosition is clamped onto the navigation mesh and restamps
    // StartMovementTime; then, always, the target is set and the squad marked moving.
    void SetTargetPosition(SimKit::Frame& frame, SimKit::FixedVector3 target);
    // Leaves the movement target and the stop flag alone. There is room for one request: a second
    // call before the first is served replaces its look-at point.
    void RestoreFormation(SimKit::FixedVector3 lookAtPoint) {
        IsRestoreFormation = true;
        lookAtPointRestoreFormation = lookAtPoint;
    }
    // Reads the list at each call and caches nothing, so added or removed factors count at once.
    [[nodiscard]] SimKit::FixedPoint GetSpeedMultiplier(SimKit::Frame& frame) const;
    // With a default of 4 and factors 1.5 and 0.5 the result is 4 * 0.75 = 3. This is a limit, and
    // neither DefaultMaxSpeed nor Velocity is changed by asking for it.
    [[nodiscard]] SimKit::FixedPoint GetCurrentMaxSpeed(SimKit::Frame& frame) const {
        return DefaultMaxSpeed * GetSpeedMultiplier(frame);
    }
    // Stacks with factors already present instead of replacing them; each call should be paired
    // with a later removal of the same value.
    void AddSpeedMultiplier(SimKit::Frame& frame, SimKit::FixedPoint factor);
    // Matches by value, so keep the factor that was added: deriving it again with different
    // rounding may not give an equal number.
    void RemoveSpeedMultiplier(SimKit::Frame& frame, SimKit::FixedPoint factor);

    // Passes the record alone; both parameters are unnamed because nothing here needs them.
    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    // Expects a valid pointer to the motor being removed.
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, SquadMotor* motor) {
        motor->ClearPointers(frame, entity);
    }

    // Uses a constant different from those of Squad and SquadAttack.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1367); }

    // Lists bools first, then handles and scalars, then vectors and the quaternion, as the members
    // do. Each named member must be declared above this point for the initializer to compile.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"GivesWayToIntersectingSquad", &SquadMotor::GivesWayToIntersectingSquad},
        SimKit::Field{"HasTargetPosition", &SquadMotor::HasTargetPosition},
        SimKit::Field{"IsNeedReset", &SquadMotor::IsNeedReset},
        SimKit::Field{"IsNeedUpdateFormation", &SquadMotor::IsNeedUpdateFormation},
        SimKit::Field{"IsRestoreFormation", &SquadMotor::IsRestoreFormation},
        SimKit::Field{"IsStop", &SquadMotor::IsStop},
        SimKit::Field{"IsTargetPositionReached", &SquadMotor::IsTargetPositionReached},
        SimKit::Field{"SquadMotorInRotateState", &SquadMotor::SquadMotorInRotateState},
        SimKit::Field{"SpeedMultipliers", &SquadMotor::SpeedMultipliersPtr},
        SimKit::Field{"NavMesh", &SquadMotor::NavMesh},
        SimKit::Field{"NavMeshAgentConfig", &SquadMotor::NavMeshAgentConfig},
        SimKit::Field{"DefaultMaxSpeed", &SquadMotor::DefaultMaxSpeed},
        SimKit::Field{"LastMovementRotationRadius", &SquadMotor::LastMovementRotationRadius},
        SimKit::Field{"ResetRotationAngle", &SquadMotor::ResetRotationAngle},
        SimKit::Field{"RotationSpeed", &SquadMotor::RotationSpeed},
        SimKit::Field{"StartMovementTime", &SquadMotor::StartMovementTime},
        SimKit::Field{"StartRetreatTime", &SquadMotor::StartRetreatTime},
        SimKit::Field{"ClampedTargetPosition", &SquadMotor::ClampedTargetPosition},
        SimKit::Field{"LastAgentTargetPosition", &SquadMotor::LastAgentTargetPosition},
        SimKit::Field{"LastFramePosition", &SquadMotor::LastFramePosition},
        SimKit::Field{"LastMovementRotatePivot", &SquadMotor::LastMovementRotatePivot},
        SimKit::Field{"TargetPosition", &SquadMotor::TargetPosition},
        SimKit::Field{"Velocity", &SquadMotor::Velocity},
        SimKit::Field{"lookAtPointRestoreFormation", &SquadMotor::lookAtPointRestoreFormation},
        SimKit::Field{"LastFrameRotation", &SquadMotor::LastFrameRotation},
    };
};

// Starting state for a motor. Most members have the component's own types; the exceptions are
// SpeedMultipliers, a vector instead of a frame handle, and LastFrameRotation.
class SquadMotor_Prototype : public ComponentPrototype<SquadMotor_Prototype, SquadMotor> {
public:
    SimKit::FrameBool GivesWayToIntersectingSquad;
    SimKit::FrameBool HasTargetPosition;
    SimKit::FrameBool IsNeedReset;
    SimKit::FrameBool IsNeedUpdateFormation;
    SimKit::FrameBool IsRestoreFormation;
    SimKit::FrameBool IsStop;
    SimKit::FrameBool IsTargetPositionReached;
    SimKit::FrameBool SquadMotorInRotateState;
    // Owns its values, while the component's SpeedMultipliersPtr needs a list in the frame to
    // refer to.
    std::vector<SimKit::FixedPoint> SpeedMultipliers;
    SimKit::SimNavMeshRef NavMesh;
    SimKit::SimNavAgentConfigRef NavMeshAgentConfig;
    SimKit::FixedPoint DefaultMaxSpeed;
    SimKit::FixedPoint LastMovementRotationRadius;
    SimKit::FixedPoint ResetRotationAngle;
    SimKit::FixedPoint RotationSpeed;
    SimKit::FixedPoint StartMovementTime;
    SimKit::FixedPoint StartRetreatTime;
    // Set independently of TargetPosition here, since no clamping is done in this class.
    SimKit::FixedVector3 ClampedTargetPosition;
    SimKit::FixedVector3 LastAgentTargetPosition;
    SimKit::FixedVector3 LastFramePosition;
    SimKit::FixedVector3 LastMovementRotatePivot;
    SimKit::FixedVector3 TargetPosition;
    SimKit::FixedVector3 Velocity;
    SimKit::FixedVector3 lookAtPointRestoreFormation;
    SimKit::FixedVector3 LastFrameRotation;  // Euler angles in degrees

    // Names and order follow SquadMotor::Fields. A member added to the component needs a member
    // and an entry here as well.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"GivesWayToIntersectingSquad", &SquadMotor_Prototype::GivesWayToIntersectingSquad},
        SimKit::Field{"HasTargetPosition", &SquadMotor_Prototype::HasTargetPosition},
        SimKit::Field{"IsNeedReset", &SquadMotor_Prototype::IsNeedReset},
        SimKit::Field{"IsNeedUpdateFormation", &SquadMotor_Prototype::IsNeedUpdateFormation},
        SimKit::Field{"IsRestoreFormation", &SquadMotor_Prototype::IsRestoreFormation},
        SimKit::Field{"IsStop", &SquadMotor_Prototype::IsStop},
        SimKit::Field{"IsTargetPositionReached", &SquadMotor_Prototype::IsTargetPositionReached},
        SimKit::Field{"SquadMotorInRotateState", &SquadMotor_Prototype::SquadMotorInRotateState},
        SimKit::Field{"SpeedMultipliers", &SquadMotor_Prototype::SpeedMultipliers},
        SimKit::Field{"NavMesh", &SquadMotor_Prototype::NavMesh},
        SimKit::Field{"NavMeshAgentConfig", &SquadMotor_Prototype::NavMeshAgentConfig},
        SimKit::Field{"DefaultMaxSpeed", &SquadMotor_Prototype::DefaultMaxSpeed},
        SimKit::Field{"LastMovementRotationRadius", &SquadMotor_Prototype::LastMovementRotationRadius},
        SimKit::Field{"ResetRotationAngle", &SquadMotor_Prototype::ResetRotationAngle},
        SimKit::Field{"RotationSpeed", &SquadMotor_Prototype::RotationSpeed},
        SimKit::Field{"StartMovementTime", &SquadMotor_Prototype::StartMovementTime},
        SimKit::Field{"StartRetreatTime", &SquadMotor_Prototype::StartRetreatTime},
        SimKit::Field{"ClampedTargetPosition", &SquadMotor_Prototype::ClampedTargetPosition},
        SimKit::Field{"LastAgentTargetPosition", &SquadMotor_Prototype::LastAgentTargetPosition},
        SimKit::Field{"LastFramePosition", &SquadMotor_Prototype::LastFramePosition},
        SimKit::Field{"LastMovementRotatePivot", &SquadMotor_Prototype::LastMovementRotatePivot},
        SimKit::Field{"TargetPosition", &SquadMotor_Prototype::TargetPosition},
        SimKit::Field{"Velocity", &SquadMotor_Prototype::Velocity},
        SimKit::Field{"lookAtPointRestoreFormation", &SquadMotor_Prototype::lookAtPointRestoreFormation},
        SimKit::Field{"LastFrameRotation", &SquadMotor_Prototype::LastFrameRotation},
    };
};

// Declares the instantiation without producing it; linking needs the one definition elsewhere in
// the program.
extern template class ComponentPrototype<SquadMotor_Prototype, SquadMotor>;

}  // namespace Halvrek::Systems
