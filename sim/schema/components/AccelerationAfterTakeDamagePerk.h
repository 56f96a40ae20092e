/*
 * Declares a perk record for the frame and the prototype that mirrors it field for field. The
 * record carries both the settings of the boost and its running state, so one component is enough
 * to follow the effect. Code that walks the fields goes through the static tables, not the
 * members.
 */
#pragma once
// Squad perk: faster movement for a time after a hit.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct AccelerationAfterTakeDamagePerk {
    SimKit::FrameBool IsApplied;
    SimKit::FixedPoint Duration;
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedPoint TimeDisable;

    static constexpr std::string_view TypeName = "AccelerationAfterTakeDamagePerk";

    // Hashes through the shared helper with 1583, while the neighbouring perk records pass other
    // numbers. Changing it changes the hash of every such record.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1583); }

    // Static, so the table adds no bytes to the record. The strings are separate from the member
    // pointers, so renaming a member leaves the old name here until it is edited too.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &AccelerationAfterTakeDamagePerk::IsApplied},
        SimKit::Field{"Duration", &AccelerationAfterTakeDamagePerk::Duration},
        SimKit::Field{"MoveSpeedMultiplier", &AccelerationAfterTakeDamagePerk::MoveSpeedMultiplier},
        SimKit::Field{"TimeDisable", &AccelerationAfterTakeDamagePerk::TimeDisable},
    };
};

// Names itself as the first base argument, so the base can use this class's Fields without virtual
// calls; a copied class must have that argument changed.
class AccelerationAfterTakeDamagePerk_Prototype : public ComponentPrototype<AccelerationAfterTakeDamagePerk_Prototype, AccelerationAfterTakeDamagePerk> {
public:
    SimKit::FrameBool IsApplied;
    SimKit::FixedPoint Duration;
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedPoint TimeDisable;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &AccelerationAfterTakeDamagePerk_Prototype::IsApplied},
        SimKit::Field{"Duration", &AccelerationAfterTakeDamagePerk_Prototype::Duration},
        SimKit::Field{"MoveSpeedMultiplier", &AccelerationAfterTakeDamagePerk_Prototype::MoveSpeedMultiplier},
        SimKit::Field{"TimeDisable", &AccelerationAfterTakeDamagePerk_Prototype::TimeDisable},
    };
};

extern template class ComponentPrototype<AccelerationAfterTakeDamagePerk_Prototype, AccelerationAfterTakeDamagePerk>;

}  // namespace Halvrek::Systems
