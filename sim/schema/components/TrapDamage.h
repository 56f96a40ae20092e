/*
 * Pairs a record that holds a single amount with its template, apart from Trap, which has no
 * damage member of its own.
 */
#pragma once
// The damage a trap deals when it fires.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct TrapDamage {
    // Inside this struct the plain name Damage means this member and hides the component type
    // Damage, so code here that needs the type has to write Systems::Damage.
    SimKit::FixedPoint Damage;

    static constexpr std::string_view TypeName = "TrapDamage";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1889); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Damage", &TrapDamage::Damage},
    };
};

class TrapDamage_Prototype : public ComponentPrototype<TrapDamage_Prototype, TrapDamage> {
public:
    SimKit::FixedPoint Damage;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Damage", &TrapDamage_Prototype::Damage},
    };
};

extern template class ComponentPrototype<TrapDamage_Prototype, TrapDamage>;

}  // namespace Halvrek::Systems
