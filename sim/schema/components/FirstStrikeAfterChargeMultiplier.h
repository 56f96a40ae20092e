/*
 * Holds a single factor in a component of its own, separate from FirstStrike, so a unit can have
 * either one or both. State and prototype each describe it with a one-entry field table.
 */
#pragma once
// Unit: damage factor of the next hit after a long charge; used up by that hit.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

// The field is called Value here, where FirstStrike says DamageMultiplier; code or data that goes
// by field names cannot treat the two components alike.
struct FirstStrikeAfterChargeMultiplier {
    SimKit::FixedPoint Value;

    static constexpr std::string_view TypeName = "FirstStrikeAfterChargeMultiplier";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1697); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Value", &FirstStrikeAfterChargeMultiplier::Value},
    };
};

class FirstStrikeAfterChargeMultiplier_Prototype : public ComponentPrototype<FirstStrikeAfterChargeMultiplier_Prototype, FirstStrikeAfterChargeMultiplier> {
public:
    SimKit::FixedPoint Value;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Value", &FirstStrikeAfterChargeMultiplier_Prototype::Value},
    };
};

extern template class ComponentPrototype<FirstStrikeAfterChargeMultiplier_Prototype, FirstStrikeAfterChargeMultiplier>;

}  // namespace Halvrek::Systems
