/*
 * An empty tag component with its template: neither field table has entries, so materialising
 * writes nothing and AddToEntity stores a value-initialised Commander.
 */
#pragma once
// Tag: the entity is a commander troop.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct Commander {
    static constexpr std::string_view TypeName = "Commander";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1487); }

    static constexpr auto Fields = SimKit::FieldTable{};
};

class Commander_Prototype : public ComponentPrototype<Commander_Prototype, Commander> {
public:
    static constexpr auto Fields = SimKit::FieldTable{};
};

// The matching definition is in ComponentPrototypesAToD.cpp; without it, uses of these members
// would not link.
extern template class ComponentPrototype<Commander_Prototype, Commander>;

}  // namespace Halvrek::Systems
