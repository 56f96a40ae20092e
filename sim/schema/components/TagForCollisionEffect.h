/*
 * Marks a troop whose collision damage is scaled for a limited time. The factor and the end time
 * sit in one record, so both are replaced together when the record is stored again.
 */
#pragma once
// Collision damage to the tagged troop is scaled until TimeDisable.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct TagForCollisionEffect {
    SimKit::FixedPoint DamageMultiplier;
    // A point in time, not a length. With 3 left to run at time 20 this holds 23, where
    // StunEffect::Duration would hold 3; it needs no change from frame to frame.
    SimKit::FixedPoint TimeDisable;

    static constexpr std::string_view TypeName = "TagForCollisionEffect";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1993); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &TagForCollisionEffect::DamageMultiplier},
        SimKit::Field{"TimeDisable", &TagForCollisionEffect::TimeDisable},
    };
};

// TimeDisable is a clock time in the prototype as well, so a length must not be entered here.
class TagForCollisionEffect_Prototype : public ComponentPrototype<TagForCollisionEffect_Prototype, TagForCollisionEffect> {
public:
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint TimeDisable;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &TagForCollisionEffect_Prototype::DamageMultiplier},
        SimKit::Field{"TimeDisable", &TagForCollisionEffect_Prototype::TimeDisable},
    };
};

// The base is instantiated once for the program, not per including file.
extern template class ComponentPrototype<TagForCollisionEffect_Prototype, TagForCollisionEffect>;

}  // namespace Halvrek::Systems
