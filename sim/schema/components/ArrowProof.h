/*
 * Pairs a one-value component with the template that stores it, and lists Percent under the same
 * name in both field tables.
 */
#pragma once
// Unit: arrow damage reduced while the unit is not attacking.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct ArrowProof {
    SimKit::FixedPoint Percent;

    static constexpr std::string_view TypeName = "ArrowProof";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1999); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Percent", &ArrowProof::Percent},
    };
};

class ArrowProof_Prototype : public ComponentPrototype<ArrowProof_Prototype, ArrowProof> {
public:
    SimKit::FixedPoint Percent;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Percent", &ArrowProof_Prototype::Percent},
    };
};

// Stops files that include this header from instantiating the base themselves; one source file has
// to hold the matching explicit instantiation, or the link can fail.
extern template class ComponentPrototype<ArrowProof_Prototype, ArrowProof>;

}  // namespace Halvrek::Systems
