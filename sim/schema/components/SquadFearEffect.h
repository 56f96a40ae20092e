/*
 * Describes a squad's flight from fear as a duration and a direction, with a prototype of the same
 * shape. The record is plain data: it neither counts time nor moves the squad.
 */
#pragma once
// Squad: the fear of the fear spell.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

// Holds no frame list, so unlike Squad it has no handles to clear on removal and no OnRemoved.
struct SquadFearEffect {
    SimKit::FixedPoint Duration;
    SimKit::FixedVector3 Direction;  // direction of flight

    static constexpr std::string_view TypeName = "SquadFearEffect";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 2069); }

    // Stays below Duration and Direction, since the member pointers need both declared first.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Duration", &SquadFearEffect::Duration},
        SimKit::Field{"Direction", &SquadFearEffect::Direction},
    };
};

// Member types match the component's exactly, so no reference or list has to be converted.
class SquadFearEffect_Prototype : public ComponentPrototype<SquadFearEffect_Prototype, SquadFearEffect> {
public:
    SimKit::FixedPoint Duration;
    SimKit::FixedVector3 Direction;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Duration", &SquadFearEffect_Prototype::Duration},
        SimKit::Field{"Direction", &SquadFearEffect_Prototype::Direction},
    };
};

// Stops each including file from instantiating the base again.
extern template class ComponentPrototype<SquadFearEffect_Prototype, SquadFearEffect>;

}  // namespace Halvrek::Systems
