/*
 * Describes a position with a rotation as a list element rather than a component: it has no
 * TypeName, and its authored form derives from StructPrototype instead of ComponentPrototype.
 */
#pragma once
// A spawn point (element of SpawnHolder.Points).
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedVector3.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct PointWithRotation {
    SimKit::FixedVector3 Position;
    SimKit::FixedVector3 Rotation;  // Euler angles in degrees

    // Compares both vectors exactly; records equal here also give equal hashes, as equality-keyed
    // lookups need.
    bool operator==(const PointWithRotation&) const = default;
    // Works out as 1511 * 961 + 31 * hash(Position) + hash(Rotation), wrapped to 32 bits, so the
    // two vectors are not interchangeable.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1511); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Position", &PointWithRotation::Position},
        SimKit::Field{"Rotation", &PointWithRotation::Rotation},
    };
};

struct PointWithRotation_Prototype : StructPrototype<PointWithRotation_Prototype, PointWithRotation> {
    SimKit::FixedVector3 Position;
    SimKit::FixedVector3 Rotation;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Position", &PointWithRotation_Prototype::Position},
        SimKit::Field{"Rotation", &PointWithRotation_Prototype::Rotation},
    };
};

}  // namespace Halvrek::Systems
