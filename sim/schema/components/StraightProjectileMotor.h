/*
 * Holds the speed and end point of a projectile's flight, separate from the damage and delays in
 * StraightProjectile. It does not move anything itself.
 */
#pragma once
// Movement of a straight projectile toward its target point.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct StraightProjectileMotor {
    // A single number, unlike the vector in SquadMotor::Velocity, so it gives no direction; that
    // has to come from the projectile's position and TargetPosition.
    SimKit::FixedPoint Velocity;
    SimKit::FixedVector3 TargetPosition;

    static constexpr std::string_view TypeName = "StraightProjectileMotor";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1987); }

    // Both members must be declared above for these pointers to be formed.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Velocity", &StraightProjectileMotor::Velocity},
        SimKit::Field{"TargetPosition", &StraightProjectileMotor::TargetPosition},
    };
};

// Same member types as the component, so values carry over without conversion.
class StraightProjectileMotor_Prototype : public ComponentPrototype<StraightProjectileMotor_Prototype, StraightProjectileMotor> {
public:
    SimKit::FixedPoint Velocity;
    SimKit::FixedVector3 TargetPosition;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Velocity", &StraightProjectileMotor_Prototype::Velocity},
        SimKit::Field{"TargetPosition", &StraightProjectileMotor_Prototype::TargetPosition},
    };
};

// Needs one explicit instantiation definition in the program.
extern template class ComponentPrototype<StraightProjectileMotor_Prototype, StraightProjectileMotor>;

}  // namespace Halvrek::Systems
