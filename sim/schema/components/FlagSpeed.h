#pragma once
// A unit's factor on flag-capture speed, placed by the flag-speed perk for the unit's life. A side
// captures at the largest factor among its bodies inside the flag; without the component it is 1.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct FlagSpeed {
    SimKit::FixedPoint CaptureVelocityMultiplier;

    static constexpr std::string_view TypeName = "FlagSpeed";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1549); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CaptureVelocityMultiplier", &FlagSpeed::CaptureVelocityMultiplier},
    };
};

class FlagSpeed_Prototype : public ComponentPrototype<FlagSpeed_Prototype, FlagSpeed> {
public:
    SimKit::FixedPoint CaptureVelocityMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CaptureVelocityMultiplier", &FlagSpeed_Prototype::CaptureVelocityMultiplier},
    };
};

extern template class ComponentPrototype<FlagSpeed_Prototype, FlagSpeed>;

}  // namespace Halvrek::Systems
