/*
 * Stores the settings and the applied flag of a squad's charge towards its target. Unlike
 * ChargeFirstStrikePerk, it has no damage factor, and whether it works once is a flag rather than
 * fixed. The template mirrors the component field by field, with the same types and table order.
 */
#pragma once
// Squad perk: faster movement while running at the target of an attack order.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct ChargePerk {
    SimKit::FrameBool IsApplied;
    SimKit::FrameBool IsStopByOtherOrder;
    // This flag blocks nothing by itself: code that starts a charge has to read it together with
    // the perk's other state.
    SimKit::FrameBool WorksOnce;
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedPoint SpeedUpDistance;

    static constexpr std::string_view TypeName = "ChargePerk";

    // The body may use the whole record although Fields is declared further down, because member
    // function bodies are compiled as if the class were complete.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1621); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &ChargePerk::IsApplied},
        SimKit::Field{"IsStopByOtherOrder", &ChargePerk::IsStopByOtherOrder},
        SimKit::Field{"WorksOnce", &ChargePerk::WorksOnce},
        SimKit::Field{"MoveSpeedMultiplier", &ChargePerk::MoveSpeedMultiplier},
        SimKit::Field{"SpeedUpDistance", &ChargePerk::SpeedUpDistance},
    };
};

// All members are public and are filled directly, without any range check on the multiplier or the
// distance.
class ChargePerk_Prototype : public ComponentPrototype<ChargePerk_Prototype, ChargePerk> {
public:
    SimKit::FrameBool IsApplied;
    SimKit::FrameBool IsStopByOtherOrder;
    SimKit::FrameBool WorksOnce;
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedPoint SpeedUpDistance;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &ChargePerk_Prototype::IsApplied},
        SimKit::Field{"IsStopByOtherOrder", &ChargePerk_Prototype::IsStopByOtherOrder},
        SimKit::Field{"WorksOnce", &ChargePerk_Prototype::WorksOnce},
        SimKit::Field{"MoveSpeedMultiplier", &ChargePerk_Prototype::MoveSpeedMultiplier},
        SimKit::Field{"SpeedUpDistance", &ChargePerk_Prototype::SpeedUpDistance},
    };
};

extern template class ComponentPrototype<ChargePerk_Prototype, ChargePerk>;

}  // namespace Halvrek::Systems
