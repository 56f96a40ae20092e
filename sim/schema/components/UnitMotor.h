/*
 * Holds a unit's movement data, together with a prototype class that repeats the same fields. A
 * new destination enters through SetTargetPosition, which refreshes the clamped point, stores the
 * raw target and resets the flags; CurrentMaxSpeed multiplies the stored speed factors on demand.
 * Both types publish a field table with the same names in the same order, so code that walks the
 * tables meets the same record layout in each.
 */
#pragma once
// Movement state of a unit entity: it walks to its formation slot around the squad head.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/nav/SimNavMeshRef.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct UnitMotor {
    int32_t FormationIndex = 0;  // slot in Squad.Formations
    // SetTargetPosition turns this on together with clearing IsStop and IsTargetPositionReached,
    // so the three flags agree after each call.
    SimKit::FrameBool HasTargetPosition;
    SimKit::FrameBool HasTargetRotation;  // request: turn toward LookAtPointEnemyPosition next tick
    // Cleared by SetTargetPosition even when the target is unchanged, so repeating the same target
    // releases a stopped unit.
    SimKit::FrameBool IsStop;
    SimKit::FrameBool IsTargetPositionReached;
    // SetTargetPosition clamps against this mesh, so it has to be set before the first target is
    // given.
    SimKit::SimNavMeshRef NavMesh;
    SimKit::FixedPoint DefaultMaxSpeed;
    // One of three factors in CurrentMaxSpeed; a zero here brings the whole product to zero,
    // whatever SpeedMultiplier holds.
    SimKit::FixedPoint FormationSpeedMultiplier;
    SimKit::FixedPoint Radius;
    SimKit::FixedPoint RotationSpeed;
    SimKit::FixedPoint SpeedMultiplier;
    // Recomputed only when SetTargetPosition receives a target different from TargetPosition.
    // Writing TargetPosition directly leaves this point as it was, and a later call with that same
    // target then skips the clamp.
    SimKit::FixedVector3 ClampedTargetPosition;
    SimKit::FixedVector3 LastAgentTargetPosition;
    SimKit::FixedVector3 LastFramePosition;
    SimKit::FixedVector3 LookAtPointEnemyPosition;
    // The target as requested, before clamping. It is also the value the next SetTargetPosition
    // call compares against, so it may lie off the mesh while ClampedTargetPosition holds the
    // adjusted point.
    SimKit::FixedVector3 TargetPosition;
    // SetTargetPosition leaves this untouched, so a new target does not by itself reset the
    // current motion.
    SimKit::FixedVector3 Velocity;

    // The order checks compare this string with the entries of ComponentOrder, where "UnitMotor"
    // is the last one; the two spellings have to change together.
    static constexpr std::string_view TypeName = "UnitMotor";

    // DefaultMaxSpeed * SpeedMultiplier, then * FormationSpeedMultiplier.
    [[nodiscard]] SimKit::FixedPoint CurrentMaxSpeed() const {
        // Evaluated left to right: 4 * 1.5 * 0.5 goes through 6 to 3. Fixed-point products can
        // round, so regrouping the factors may change the low bits of the result.
        return DefaultMaxSpeed * SpeedMultiplier * FormationSpeedMultiplier;
    }
    // A target that differs from TargetPosition is clamped onto the navigation mesh; then, always,
    // the target is set and the unit marked moving. Stamps no time.
    void SetTargetPosition(SimKit::Frame& frame, SimKit::FixedVector3 target);

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1399); }

    // Placed after the members because a static member's initialiser can only name members already
    // declared. A new field needs its own entry here, or code that walks the table will not see
    // it.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"FormationIndex", &UnitMotor::FormationIndex},
        SimKit::Field{"HasTargetPosition", &UnitMotor::HasTargetPosition},
        SimKit::Field{"HasTargetRotation", &UnitMotor::HasTargetRotation},
        SimKit::Field{"IsStop", &UnitMotor::IsStop},
        SimKit::Field{"IsTargetPositionReached", &UnitMotor::IsTargetPositionReached},
        SimKit::Field{"NavMesh", &UnitMotor::NavMesh},
        SimKit::Field{"DefaultMaxSpeed", &UnitMotor::DefaultMaxSpeed},
        SimKit::Field{"FormationSpeedMultiplier", &UnitMotor::FormationSpeedMultiplier},
        SimKit::Field{"Radius", &UnitMotor::Radius},
        SimKit::Field{"RotationSpeed", &UnitMotor::RotationSpeed},
        SimKit::Field{"SpeedMultiplier", &UnitMotor::SpeedMultiplier},
        SimKit::Field{"ClampedTargetPosition", &UnitMotor::ClampedTargetPosition},
        SimKit::Field{"LastAgentTargetPosition", &UnitMotor::LastAgentTargetPosition},
        SimKit::Field{"LastFramePosition", &UnitMotor::LastFramePosition},
        SimKit::Field{"LookAtPointEnemyPosition", &UnitMotor::LookAtPointEnemyPosition},
        SimKit::Field{"TargetPosition", &UnitMotor::TargetPosition},
        SimKit::Field{"Velocity", &UnitMotor::Velocity},
    };
};

// Repeats UnitMotor's fields name for name and type for type, and passes both itself and UnitMotor
// to the base template. A field added, renamed or retyped in one has to be changed in the other,
// and in both tables.
class UnitMotor_Prototype : public ComponentPrototype<UnitMotor_Prototype, UnitMotor> {
public:
    int32_t FormationIndex = 0;
    SimKit::FrameBool HasTargetPosition;
    SimKit::FrameBool HasTargetRotation;
    SimKit::FrameBool IsStop;
    SimKit::FrameBool IsTargetPositionReached;
    SimKit::SimNavMeshRef NavMesh;
    SimKit::FixedPoint DefaultMaxSpeed;
    SimKit::FixedPoint FormationSpeedMultiplier;
    SimKit::FixedPoint Radius;
    SimKit::FixedPoint RotationSpeed;
    SimKit::FixedPoint SpeedMultiplier;
    SimKit::FixedVector3 ClampedTargetPosition;
    SimKit::FixedVector3 LastAgentTargetPosition;
    SimKit::FixedVector3 LastFramePosition;
    SimKit::FixedVector3 LookAtPointEnemyPosition;
    SimKit::FixedVector3 TargetPosition;
    SimKit::FixedVector3 Velocity;

    // Entries point at this class's own members. A pointer to a UnitMotor member has a different
    // type, so an entry copied from the other table needs its class name changed.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"FormationIndex", &UnitMotor_Prototype::FormationIndex},
        SimKit::Field{"HasTargetPosition", &UnitMotor_Prototype::HasTargetPosition},
        SimKit::Field{"HasTargetRotation", &UnitMotor_Prototype::HasTargetRotation},
        SimKit::Field{"IsStop", &UnitMotor_Prototype::IsStop},
        SimKit::Field{"IsTargetPositionReached", &UnitMotor_Prototype::IsTargetPositionReached},
        SimKit::Field{"NavMesh", &UnitMotor_Prototype::NavMesh},
        SimKit::Field{"DefaultMaxSpeed", &UnitMotor_Prototype::DefaultMaxSpeed},
        SimKit::Field{"FormationSpeedMultiplier", &UnitMotor_Prototype::FormationSpeedMultiplier},
        SimKit::Field{"Radius", &UnitMotor_Prototype::Radius},
        SimKit::Field{"RotationSpeed", &UnitMotor_Prototype::RotationSpeed},
        SimKit::Field{"SpeedMultiplier", &UnitMotor_Prototype::SpeedMultiplier},
        SimKit::Field{"ClampedTargetPosition", &UnitMotor_Prototype::ClampedTargetPosition},
        SimKit::Field{"LastAgentTargetPosition", &UnitMotor_Prototype::LastAgentTargetPosition},
        SimKit::Field{"LastFramePosition", &UnitMotor_Prototype::LastFramePosition},
        SimKit::Field{"LookAtPointEnemyPosition", &UnitMotor_Prototype::LookAtPointEnemyPosition},
        SimKit::Field{"TargetPosition", &UnitMotor_Prototype::TargetPosition},
        SimKit::Field{"Velocity", &UnitMotor_Prototype::Velocity},
    };
};

// Keeps including files from implicitly instantiating the base's non-inline members; they link
// against a single explicit instantiation instead.
extern template class ComponentPrototype<UnitMotor_Prototype, UnitMotor>;

}  // namespace Halvrek::Systems
