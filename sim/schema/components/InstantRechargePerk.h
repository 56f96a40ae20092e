/*
 * Carries a single fixed-point value, once in the component and once in the authored class, whose
 * base receives both types as template arguments.
 */
#pragma once
// Unit perk: a chance that an emptied magazine refills at once.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct InstantRechargePerk {
    SimKit::FixedPoint Probability;

    static constexpr std::string_view TypeName = "InstantRechargePerk";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1741); }

    // The table stands below the member it names, because a static member's initialiser sees only
    // members already declared. GetHashCode above can still use it, as function bodies see the
    // whole class.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Probability", &InstantRechargePerk::Probability},
    };
};

class InstantRechargePerk_Prototype : public ComponentPrototype<InstantRechargePerk_Prototype, InstantRechargePerk> {
public:
    SimKit::FixedPoint Probability;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Probability", &InstantRechargePerk_Prototype::Probability},
    };
};

extern template class ComponentPrototype<InstantRechargePerk_Prototype, InstantRechargePerk>;

}  // namespace Halvrek::Systems
