/*
 * Keeps three fixed-point values in a component and repeats them under the same names in its
 * authored class. Neither class tests or advances a time; they store the values, and the component
 * hashes them through its table.
 */
#pragma once
// Squad perk: the squad hides after a time unseen.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct InvisibilityPerk {
    SimKit::FixedPoint Delay;
    SimKit::FixedPoint TimeLastCheckInvisibility;
    SimKit::FixedPoint TimerInvisibility;

    static constexpr std::string_view TypeName = "InvisibilityPerk";

    // Name order is also the table order here: TimeLastCheckInvisibility comes before
    // TimerInvisibility because a capital L sorts before a lower-case r. All three values count,
    // so two records with equal Delay but different times can have different hashes.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1747); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Delay", &InvisibilityPerk::Delay},
        SimKit::Field{"TimeLastCheckInvisibility", &InvisibilityPerk::TimeLastCheckInvisibility},
        SimKit::Field{"TimerInvisibility", &InvisibilityPerk::TimerInvisibility},
    };
};

class InvisibilityPerk_Prototype : public ComponentPrototype<InvisibilityPerk_Prototype, InvisibilityPerk> {
public:
    SimKit::FixedPoint Delay;
    SimKit::FixedPoint TimeLastCheckInvisibility;
    SimKit::FixedPoint TimerInvisibility;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Delay", &InvisibilityPerk_Prototype::Delay},
        SimKit::Field{"TimeLastCheckInvisibility", &InvisibilityPerk_Prototype::TimeLastCheckInvisibility},
        SimKit::Field{"TimerInvisibility", &InvisibilityPerk_Prototype::TimerInvisibility},
    };
};

extern template class ComponentPrototype<InvisibilityPerk_Prototype, InvisibilityPerk>;

}  // namespace Halvrek::Systems
