/*
 * Marks an entity by the mere presence of a record without data, so one Tower cannot be told from
 * another by its content.
 */
#pragma once
// Tag: the entity is a tower troop.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct Tower {
    static constexpr std::string_view TypeName = "Tower";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1489); }

    // The empty braces still make a table, so generic code can walk a tag in the same way as a
    // component with fields.
    static constexpr auto Fields = SimKit::FieldTable{};
};

class Tower_Prototype : public ComponentPrototype<Tower_Prototype, Tower> {
public:
    static constexpr auto Fields = SimKit::FieldTable{};
};

extern template class ComponentPrototype<Tower_Prototype, Tower>;

}  // namespace Halvrek::Systems
