/*
 * Carries the two numbers of a dodge rule, a speed limit and a probability, as component state and
 * as a prototype with matching field names. The comparison with an arrow's speed and the random
 * draw are not made by these types.
 */
#pragma once
// Unit perk: a chance to dodge slow enough arrows.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct DodgingArrowsPerk {
    SimKit::FixedPoint MaxArrowSpeed;
    SimKit::FixedPoint Probability;

    static constexpr std::string_view TypeName = "DodgingArrowsPerk";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1667); }

    // Both entries have the same fixed-point type, so swapping the two member pointers would still
    // compile; each string has to stay beside its own member.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"MaxArrowSpeed", &DodgingArrowsPerk::MaxArrowSpeed},
        SimKit::Field{"Probability", &DodgingArrowsPerk::Probability},
    };
};

class DodgingArrowsPerk_Prototype : public ComponentPrototype<DodgingArrowsPerk_Prototype, DodgingArrowsPerk> {
public:
    SimKit::FixedPoint MaxArrowSpeed;
    SimKit::FixedPoint Probability;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"MaxArrowSpeed", &DodgingArrowsPerk_Prototype::MaxArrowSpeed},
        SimKit::Field{"Probability", &DodgingArrowsPerk_Prototype::Probability},
    };
};

extern template class ComponentPrototype<DodgingArrowsPerk_Prototype, DodgingArrowsPerk>;

}  // namespace Halvrek::Systems
