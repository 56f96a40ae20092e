/*
 * Holds an attack interval, a count, a ranged flag and a damage factor, as a component and as its
 * authored class. The types are plain data: they neither advance the count nor apply the factor,
 * and describe their values through field tables.
 */
#pragma once
// Unit perk: every Nth attack is stronger.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct IncreasedDamageEachNextAttackPerk {
    int32_t AttackNumber = 0;
    // Part of the hash, so the record's hash follows the count; an equality-keyed entry must not
    // be kept across a change.
    int32_t CurrentAttackNumber = 0;
    SimKit::FrameBool IsRanged;
    SimKit::FixedPoint DamageMultiplier;

    static constexpr std::string_view TypeName = "IncreasedDamageEachNextAttackPerk";

    // Table positions 0, 1, 2, 3 take hash places 0, 1, 3, 2, because DamageMultiplier sorts
    // before IsRanged. Reordering the table leaves the hash as it is, while renaming a field may
    // change it.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1733); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AttackNumber", &IncreasedDamageEachNextAttackPerk::AttackNumber},
        SimKit::Field{"CurrentAttackNumber", &IncreasedDamageEachNextAttackPerk::CurrentAttackNumber},
        SimKit::Field{"IsRanged", &IncreasedDamageEachNextAttackPerk::IsRanged},
        SimKit::Field{"DamageMultiplier", &IncreasedDamageEachNextAttackPerk::DamageMultiplier},
    };
};

class IncreasedDamageEachNextAttackPerk_Prototype : public ComponentPrototype<IncreasedDamageEachNextAttackPerk_Prototype, IncreasedDamageEachNextAttackPerk> {
public:
    int32_t AttackNumber = 0;
    int32_t CurrentAttackNumber = 0;
    SimKit::FrameBool IsRanged;
    SimKit::FixedPoint DamageMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AttackNumber", &IncreasedDamageEachNextAttackPerk_Prototype::AttackNumber},
        SimKit::Field{"CurrentAttackNumber", &IncreasedDamageEachNextAttackPerk_Prototype::CurrentAttackNumber},
        SimKit::Field{"IsRanged", &IncreasedDamageEachNextAttackPerk_Prototype::IsRanged},
        SimKit::Field{"DamageMultiplier", &IncreasedDamageEachNextAttackPerk_Prototype::DamageMultiplier},
    };
};

extern template class ComponentPrototype<IncreasedDamageEachNextAttackPerk_Prototype, IncreasedDamageEachNextAttackPerk>;

}  // namespace Halvrek::Systems
