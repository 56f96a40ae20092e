/*
 * Holds three fixed-point numbers and three positions that describe a flight, in a component and
 * in an authored class with the same fields. The types do no motion of their own: they are state
 * to be read and written, and the component's hash covers all six values.
 */
#pragma once
// Flight of a ballistic projectile.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct ProjectileMotor {
    SimKit::FixedPoint FullTime;
    SimKit::FixedPoint Speed;
    SimKit::FixedPoint StartTime;
    SimKit::FixedVector3 LastFramePosition;
    SimKit::FixedVector3 StartPosition;
    SimKit::FixedVector3 TargetPosition;

    static constexpr std::string_view TypeName = "ProjectileMotor";

    // Name order is FullTime, LastFramePosition, Speed, StartPosition, StartTime, TargetPosition.
    // Each position gives one hash for its three coordinates, so six hashes are combined.
    // LastFramePosition is among them, so the result can change whenever that position is updated.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1907); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"FullTime", &ProjectileMotor::FullTime},
        SimKit::Field{"Speed", &ProjectileMotor::Speed},
        SimKit::Field{"StartTime", &ProjectileMotor::StartTime},
        SimKit::Field{"LastFramePosition", &ProjectileMotor::LastFramePosition},
        SimKit::Field{"StartPosition", &ProjectileMotor::StartPosition},
        SimKit::Field{"TargetPosition", &ProjectileMotor::TargetPosition},
    };
};

class ProjectileMotor_Prototype : public ComponentPrototype<ProjectileMotor_Prototype, ProjectileMotor> {
public:
    SimKit::FixedPoint FullTime;
    SimKit::FixedPoint Speed;
    SimKit::FixedPoint StartTime;
    SimKit::FixedVector3 LastFramePosition;
    SimKit::FixedVector3 StartPosition;
    SimKit::FixedVector3 TargetPosition;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"FullTime", &ProjectileMotor_Prototype::FullTime},
        SimKit::Field{"Speed", &ProjectileMotor_Prototype::Speed},
        SimKit::Field{"StartTime", &ProjectileMotor_Prototype::StartTime},
        SimKit::Field{"LastFramePosition", &ProjectileMotor_Prototype::LastFramePosition},
        SimKit::Field{"StartPosition", &ProjectileMotor_Prototype::StartPosition},
        SimKit::Field{"TargetPosition", &ProjectileMotor_Prototype::TargetPosition},
    };
};

// Source files that use the base's members rely on the program's one explicit instantiation at
// link time.
extern template class ComponentPrototype<ProjectileMotor_Prototype, ProjectileMotor>;

}  // namespace Halvrek::Systems
