/*
 * Keeps a single fixed-point number per unit, with a prototype of the same shape. No list handle
 * is involved, so there is no removal hook and nothing to release on the frame heap.
 */
#pragma once
// Unit: shield health left.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct Shield {
    SimKit::FixedPoint CurrentHealth;

    static constexpr std::string_view TypeName = "Shield";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 2063); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CurrentHealth", &Shield::CurrentHealth},
    };
};

class Shield_Prototype : public ComponentPrototype<Shield_Prototype, Shield> {
public:
    SimKit::FixedPoint CurrentHealth;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CurrentHealth", &Shield_Prototype::CurrentHealth},
    };
};

// Stops including files from instantiating the base themselves; one source file has to hold the
// matching explicit instantiation.
extern template class ComponentPrototype<Shield_Prototype, Shield>;

}  // namespace Halvrek::Systems
