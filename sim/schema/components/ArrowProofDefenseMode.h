/*
 * Gives the Defense-order reduction a component and template of its own, shaped like ArrowProof's,
 * so the two percentages are told apart by type and TypeName and can be set separately.
 */
#pragma once
// Unit: arrow damage reduced while the squad's last order is Defense.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct ArrowProofDefenseMode {
    SimKit::FixedPoint Percent;

    static constexpr std::string_view TypeName = "ArrowProofDefenseMode";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 2003); }

    // The initialiser of a static member sees only the members declared above it, so Percent has
    // to stay before the table.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Percent", &ArrowProofDefenseMode::Percent},
    };
};

class ArrowProofDefenseMode_Prototype : public ComponentPrototype<ArrowProofDefenseMode_Prototype, ArrowProofDefenseMode> {
public:
    SimKit::FixedPoint Percent;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Percent", &ArrowProofDefenseMode_Prototype::Percent},
    };
};

extern template class ComponentPrototype<ArrowProofDefenseMode_Prototype, ArrowProofDefenseMode>;

}  // namespace Halvrek::Systems
