/*
 * Marks an entity by the component's presence alone, since neither class has any data.
 */
#pragma once
// Tag: the entity is a portal troop.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct Portal {
    static constexpr std::string_view TypeName = "Portal";

    // With an empty table the walk over the fields is compiled out, and every Portal hashes to the
    // seed, 1493.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1493); }

    static constexpr auto Fields = SimKit::FieldTable{};
};

class Portal_Prototype : public ComponentPrototype<Portal_Prototype, Portal> {
public:
    static constexpr auto Fields = SimKit::FieldTable{};
};

extern template class ComponentPrototype<Portal_Prototype, Portal>;

}  // namespace Halvrek::Systems
