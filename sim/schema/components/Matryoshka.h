/*
 * Carries a text code in two forms under the same field name: a FixedString256 in the component
 * and a std::string in the authored class.
 */
#pragma once
// Squad: the squad card that takes the squad's place when it dies.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/FixedString256.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct Matryoshka {
    FixedString256 SquadCode;

    static constexpr std::string_view TypeName = "Matryoshka";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 2039); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"SquadCode", &Matryoshka::SquadCode},
    };
};

class Matryoshka_Prototype : public ComponentPrototype<Matryoshka_Prototype, Matryoshka> {
public:
    // A std::string can grow to any length while the component's type cannot, so a code must be
    // short enough for FixedString256.
    std::string SquadCode;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"SquadCode", &Matryoshka_Prototype::SquadCode},
    };
};

extern template class ComponentPrototype<Matryoshka_Prototype, Matryoshka>;

}  // namespace Halvrek::Systems
