/*
 * Stores one projectile count as component state and as a prototype, with the same field name in
 * both tables.
 */
#pragma once
// Unit perk: projectiles per ranged shot.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct DoubleShotPerk {
    // Starts at 0, not 1: a perk that nobody has filled in holds no projectile count, and code
    // that reads it has to tell 0 from a real amount.
    int32_t Amount = 0;

    static constexpr std::string_view TypeName = "DoubleShotPerk";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1669); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Amount", &DoubleShotPerk::Amount},
    };
};

class DoubleShotPerk_Prototype : public ComponentPrototype<DoubleShotPerk_Prototype, DoubleShotPerk> {
public:
    int32_t Amount = 0;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Amount", &DoubleShotPerk_Prototype::Amount},
    };
};

extern template class ComponentPrototype<DoubleShotPerk_Prototype, DoubleShotPerk>;

}  // namespace Halvrek::Systems
