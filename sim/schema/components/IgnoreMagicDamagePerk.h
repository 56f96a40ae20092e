/*
 * Declares a one-field component and the class it is authored in. Each has its own field table,
 * and the hash walks the component's table, so a new field counts only once it is entered there.
 */
#pragma once
// Unit perk: a chance that a magic damage does nothing.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct IgnoreMagicDamagePerk {
    SimKit::FixedPoint Probability;

    static constexpr std::string_view TypeName = "IgnoreMagicDamagePerk";

    // With one field this is 1721 * 31 plus the hash of Probability, that is 53351 plus that hash,
    // wrapped to 32 bits.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1721); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Probability", &IgnoreMagicDamagePerk::Probability},
    };
};

class IgnoreMagicDamagePerk_Prototype : public ComponentPrototype<IgnoreMagicDamagePerk_Prototype, IgnoreMagicDamagePerk> {
public:
    SimKit::FixedPoint Probability;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Probability", &IgnoreMagicDamagePerk_Prototype::Probability},
    };
};

extern template class ComponentPrototype<IgnoreMagicDamagePerk_Prototype, IgnoreMagicDamagePerk>;

}  // namespace Halvrek::Systems
