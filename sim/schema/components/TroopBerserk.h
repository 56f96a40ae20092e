/*
 * Records which berserk effect is on a troop, so that it can be refreshed or taken back later.
 * Troop::SetBerserk neither reads nor writes this record: it receives the factors to remove and to
 * add as arguments.
 */
#pragma once
// A troop under the berserk spell.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct TroopBerserk {
    // Not the grade of the troop's own card, which is Troop::IdGrade and yields the troop's own
    // factor.
    int32_t IdGrade = 0;                  // grade of the spell applied last
    // Has to stay equal to the factor in the lists while the effect lasts, since it is the record
    // of what must be removed.
    SimKit::FixedPoint DamageMultiplier;  // the factor the effect put into the units' damage lists
    SimKit::FixedPoint Duration;          // seconds left

    static constexpr std::string_view TypeName = "TroopBerserk";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1481); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IdGrade", &TroopBerserk::IdGrade},
        SimKit::Field{"DamageMultiplier", &TroopBerserk::DamageMultiplier},
        SimKit::Field{"Duration", &TroopBerserk::Duration},
    };
};

class TroopBerserk_Prototype : public ComponentPrototype<TroopBerserk_Prototype, TroopBerserk> {
public:
    int32_t IdGrade = 0;
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint Duration;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IdGrade", &TroopBerserk_Prototype::IdGrade},
        SimKit::Field{"DamageMultiplier", &TroopBerserk_Prototype::DamageMultiplier},
        SimKit::Field{"Duration", &TroopBerserk_Prototype::Duration},
    };
};

extern template class ComponentPrototype<TroopBerserk_Prototype, TroopBerserk>;

}  // namespace Halvrek::Systems
