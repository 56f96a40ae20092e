/*
 * Carries the one number of a squad perk, in a component and in a template form with the same
 * field name. The attack speed is changed elsewhere, by code that reads Percent.
 */
#pragma once
// Squad perk: a unit that loses its shield attacks faster.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct HitSpeedAfterBreakingShieldPerk {
    SimKit::FixedPoint Percent;

    static constexpr std::string_view TypeName = "HitSpeedAfterBreakingShieldPerk";

    // Passes this type's own constant, 1709, along with the record, so the type as well as the
    // value goes into the hash.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1709); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Percent", &HitSpeedAfterBreakingShieldPerk::Percent},
    };
};

class HitSpeedAfterBreakingShieldPerk_Prototype : public ComponentPrototype<HitSpeedAfterBreakingShieldPerk_Prototype, HitSpeedAfterBreakingShieldPerk> {
public:
    SimKit::FixedPoint Percent;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Percent", &HitSpeedAfterBreakingShieldPerk_Prototype::Percent},
    };
};

extern template class ComponentPrototype<HitSpeedAfterBreakingShieldPerk_Prototype, HitSpeedAfterBreakingShieldPerk>;

}  // namespace Halvrek::Systems
