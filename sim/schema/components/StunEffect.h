/*
 * Records how long a stun has left, as one number with no start time beside it. The prototype has
 * the same single field.
 */
#pragma once
// Body: stun time still to run.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct StunEffect {
    // Time left, not an end time: whatever lowers it must store the new value back.
    SimKit::FixedPoint Duration;

    static constexpr std::string_view TypeName = "StunEffect";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 2081); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Duration", &StunEffect::Duration},
    };
};

// Duration here is the starting value for the component's field of the same name.
class StunEffect_Prototype : public ComponentPrototype<StunEffect_Prototype, StunEffect> {
public:
    SimKit::FixedPoint Duration;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Duration", &StunEffect_Prototype::Duration},
    };
};

// Including files rely on a single shared instantiation of the base.
extern template class ComponentPrototype<StunEffect_Prototype, StunEffect>;

}  // namespace Halvrek::Systems
