/*
 * Stores one damage factor as component state and as a prototype, under the same field name in
 * both. These types do not track whether the hit has happened; that is up to the code that reads
 * the component.
 */
#pragma once
// Unit: damage factor of the first hit; used up by that hit.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct FirstStrike {
    SimKit::FixedPoint DamageMultiplier;

    static constexpr std::string_view TypeName = "FirstStrike";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 2017); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &FirstStrike::DamageMultiplier},
    };
};

// The member has to keep the name and type it has in the state struct, so that the two field
// tables stay in step.
class FirstStrike_Prototype : public ComponentPrototype<FirstStrike_Prototype, FirstStrike> {
public:
    SimKit::FixedPoint DamageMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &FirstStrike_Prototype::DamageMultiplier},
    };
};

extern template class ComponentPrototype<FirstStrike_Prototype, FirstStrike>;

}  // namespace Halvrek::Systems
