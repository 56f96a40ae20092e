/*
 * Stores a single multiplier in two forms, the component state and its prototype, each with a
 * one-entry field table under the same name; applying the multiplier is left to the code that
 * reads the component.
 */
#pragma once
// Squad perk: more damage each time a unit of the squad dies.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct DamageIncreaseAfterDeathUnitPerk {
    SimKit::FixedPoint DamageMultiplier;

    static constexpr std::string_view TypeName = "DamageIncreaseAfterDeathUnitPerk";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1657); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &DamageIncreaseAfterDeathUnitPerk::DamageMultiplier},
    };
};

class DamageIncreaseAfterDeathUnitPerk_Prototype : public ComponentPrototype<DamageIncreaseAfterDeathUnitPerk_Prototype, DamageIncreaseAfterDeathUnitPerk> {
public:
    SimKit::FixedPoint DamageMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &DamageIncreaseAfterDeathUnitPerk_Prototype::DamageMultiplier},
    };
};

// Keeps files that include this header from instantiating the base implicitly. Code that uses it
// then links against one explicit instantiation, which has to exist in a source file of the
// program.
extern template class ComponentPrototype<DamageIncreaseAfterDeathUnitPerk_Prototype, DamageIncreaseAfterDeathUnitPerk>;

}  // namespace Halvrek::Systems
