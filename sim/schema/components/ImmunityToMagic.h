#pragma once
// Tag: magic damage does nothing to the unit.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct ImmunityToMagic {
    static constexpr std::string_view TypeName = "ImmunityToMagic";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 2027); }

    static constexpr auto Fields = SimKit::FieldTable{};
};

class ImmunityToMagic_Prototype : public ComponentPrototype<ImmunityToMagic_Prototype, ImmunityToMagic> {
public:
    int32_t Placeholder = 0;  // authored but not materialised: the record has no fields

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Placeholder", &ImmunityToMagic_Prototype::Placeholder},
    };
};

extern template class ComponentPrototype<ImmunityToMagic_Prototype, ImmunityToMagic>;

}  // namespace Halvrek::Systems
