/*
 * Stores the damage factor and stun length for a unit's first hit. There is no used flag in the
 * record, so its presence on the unit is what marks the perk as unspent.
 */
#pragma once
// Unit perk: the first hit is stronger and stuns; used up by that hit.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct StunFirstStrikePerk {
    // A factor, not an amount to add: 1.5 turns a hit of 40 into 60, and 1 leaves it unchanged.
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint StunDuration;

    static constexpr std::string_view TypeName = "StunFirstStrikePerk";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1787); }

    // Follows the member order; the prototype's table repeats it.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &StunFirstStrikePerk::DamageMultiplier},
        SimKit::Field{"StunDuration", &StunFirstStrikePerk::StunDuration},
    };
};

// Same two fields and types as the component, so nothing needs resolving.
class StunFirstStrikePerk_Prototype : public ComponentPrototype<StunFirstStrikePerk_Prototype, StunFirstStrikePerk> {
public:
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint StunDuration;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &StunFirstStrikePerk_Prototype::DamageMultiplier},
        SimKit::Field{"StunDuration", &StunFirstStrikePerk_Prototype::StunDuration},
    };
};

// Declaration only; the definition must appear once.
extern template class ComponentPrototype<StunFirstStrikePerk_Prototype, StunFirstStrikePerk>;

}  // namespace Halvrek::Systems
