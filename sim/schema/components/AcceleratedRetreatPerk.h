/*
 * Pairs the perk's frame record with a prototype class that has the same three fields. Each of the
 * two lists its fields in a static table of names and member pointers, using equal names on both
 * sides. The CRTP base is given both types, so it can reach either table at compile time.
 */
#pragma once
// Squad perk: faster movement while retreating.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct AcceleratedRetreatPerk {
    SimKit::FrameBool IsApplied;
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedVector3 OrderTargetPosition;  // target of the order the boost was judged for

    static constexpr std::string_view TypeName = "AcceleratedRetreatPerk";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1579); }

    // Nothing checks this table against the members above: a field added to the record alone still
    // compiles but is absent here. Add it to the record, the prototype and both tables together.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &AcceleratedRetreatPerk::IsApplied},
        SimKit::Field{"MoveSpeedMultiplier", &AcceleratedRetreatPerk::MoveSpeedMultiplier},
        SimKit::Field{"OrderTargetPosition", &AcceleratedRetreatPerk::OrderTargetPosition},
    };
};

class AcceleratedRetreatPerk_Prototype : public ComponentPrototype<AcceleratedRetreatPerk_Prototype, AcceleratedRetreatPerk> {
public:
    SimKit::FrameBool IsApplied;
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedVector3 OrderTargetPosition;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &AcceleratedRetreatPerk_Prototype::IsApplied},
        SimKit::Field{"MoveSpeedMultiplier", &AcceleratedRetreatPerk_Prototype::MoveSpeedMultiplier},
        SimKit::Field{"OrderTargetPosition", &AcceleratedRetreatPerk_Prototype::OrderTargetPosition},
    };
};

// Stops each including source from instantiating the base itself. One source file must hold the
// matching explicit instantiation, or its non-inline members fail to link.
extern template class ComponentPrototype<AcceleratedRetreatPerk_Prototype, AcceleratedRetreatPerk>;

}  // namespace Halvrek::Systems
