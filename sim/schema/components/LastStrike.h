/*
 * Holds one fixed-point factor in a component and in its authored class, each with a table that
 * binds the field's name to the member.
 */
#pragma once
// Unit: damage factor of every last-strike hit.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct LastStrike {
    SimKit::FixedPoint DamageMultiplier;

    static constexpr std::string_view TypeName = "LastStrike";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 2029); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &LastStrike::DamageMultiplier},
    };
};

class LastStrike_Prototype : public ComponentPrototype<LastStrike_Prototype, LastStrike> {
public:
    SimKit::FixedPoint DamageMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &LastStrike_Prototype::DamageMultiplier},
    };
};

// Keeps including source files from instantiating the base implicitly. Exactly one source file
// must hold the matching explicit instantiation, or the link can fail.
extern template class ComponentPrototype<LastStrike_Prototype, LastStrike>;

}  // namespace Halvrek::Systems
