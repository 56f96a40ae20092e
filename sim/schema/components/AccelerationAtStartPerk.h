/*
 * Defines the state of a start-of-move boost as a frame record, with a prototype of the same shape
 * beside it. Two flags are kept because being triggered and being in force are separate facts: the
 * first can stay set for the rest of a run after the second has been cleared. The record has no
 * logic of its own beyond the hash, so keeping the flags and times in step is up to the code that
 * writes it.
 */
#pragma once
// Squad perk: a speed boost when the squad starts to move.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct AccelerationAtStartPerk {
    SimKit::FrameBool IsApplied;  // a boost was triggered for the current run
    SimKit::FrameBool MultiplierUsed;  // the factor is applied now
    SimKit::FixedPoint Duration;
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedPoint TimeLastApply;

    static constexpr std::string_view TypeName = "AccelerationAtStartPerk";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1597); }

    // Follows the declaration order of the members, and the prototype's table repeats it. Keep
    // both in that order when a field is added, as code that walks a table meets the fields in the
    // order given here.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &AccelerationAtStartPerk::IsApplied},
        SimKit::Field{"MultiplierUsed", &AccelerationAtStartPerk::MultiplierUsed},
        SimKit::Field{"Duration", &AccelerationAtStartPerk::Duration},
        SimKit::Field{"MoveSpeedMultiplier", &AccelerationAtStartPerk::MoveSpeedMultiplier},
        SimKit::Field{"TimeLastApply", &AccelerationAtStartPerk::TimeLastApply},
    };
};

class AccelerationAtStartPerk_Prototype : public ComponentPrototype<AccelerationAtStartPerk_Prototype, AccelerationAtStartPerk> {
public:
    SimKit::FrameBool IsApplied;
    SimKit::FrameBool MultiplierUsed;
    SimKit::FixedPoint Duration;
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedPoint TimeLastApply;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &AccelerationAtStartPerk_Prototype::IsApplied},
        SimKit::Field{"MultiplierUsed", &AccelerationAtStartPerk_Prototype::MultiplierUsed},
        SimKit::Field{"Duration", &AccelerationAtStartPerk_Prototype::Duration},
        SimKit::Field{"MoveSpeedMultiplier", &AccelerationAtStartPerk_Prototype::MoveSpeedMultiplier},
        SimKit::Field{"TimeLastApply", &AccelerationAtStartPerk_Prototype::TimeLastApply},
    };
};

// Any source that uses this base relies on a single explicit instantiation elsewhere in the
// program.
extern template class ComponentPrototype<AccelerationAtStartPerk_Prototype, AccelerationAtStartPerk>;

}  // namespace Halvrek::Systems
