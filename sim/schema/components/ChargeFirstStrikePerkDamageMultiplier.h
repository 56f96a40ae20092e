/*
 * Holds one unit's pending damage factor, as a component and as the template for it.
 */
#pragma once
// Unit: damage factor of the next hit after a charge; used up by that hit.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct ChargeFirstStrikePerkDamageMultiplier {
    // Used as a factor: with 1.5, a hit of 20 becomes 30, and 1 would leave it at 20. The initial
    // value comes from FixedPoint's own default, not from a 1 written here.
    SimKit::FixedPoint Value;

    // Written by hand, so renaming the struct does not change this text; the two have to be kept
    // equal.
    static constexpr std::string_view TypeName = "ChargeFirstStrikePerkDamageMultiplier";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1619); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Value", &ChargeFirstStrikePerkDamageMultiplier::Value},
    };
};

// Kept in step with the component by its single "Value" row; a further field would need a member
// and a row in both types.
class ChargeFirstStrikePerkDamageMultiplier_Prototype : public ComponentPrototype<ChargeFirstStrikePerkDamageMultiplier_Prototype, ChargeFirstStrikePerkDamageMultiplier> {
public:
    SimKit::FixedPoint Value;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Value", &ChargeFirstStrikePerkDamageMultiplier_Prototype::Value},
    };
};

extern template class ComponentPrototype<ChargeFirstStrikePerkDamageMultiplier_Prototype, ChargeFirstStrikePerkDamageMultiplier>;

}  // namespace Halvrek::Systems
