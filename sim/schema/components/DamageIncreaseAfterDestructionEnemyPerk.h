/*
 * Holds three multipliers side by side: the current one, the one named as the perk's own and the
 * maximum. The state struct and the prototype carry the same three, and their field tables list
 * them in the same order. The types do no arithmetic, so adding to the current value and keeping
 * it within the maximum fall to the code that writes the component.
 */
#pragma once
// Squad perk: more damage for each enemy destroyed, up to a cap.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct DamageIncreaseAfterDestructionEnemyPerk {
    SimKit::FixedPoint CurrentDamageMultiplier;
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint MaxDamageMultiplier;

    static constexpr std::string_view TypeName = "DamageIncreaseAfterDestructionEnemyPerk";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1663); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CurrentDamageMultiplier", &DamageIncreaseAfterDestructionEnemyPerk::CurrentDamageMultiplier},
        SimKit::Field{"DamageMultiplier", &DamageIncreaseAfterDestructionEnemyPerk::DamageMultiplier},
        SimKit::Field{"MaxDamageMultiplier", &DamageIncreaseAfterDestructionEnemyPerk::MaxDamageMultiplier},
    };
};

// Passes itself and the state type to the base as template arguments, which lets the base work
// with both types at compile time without virtual calls.
class DamageIncreaseAfterDestructionEnemyPerk_Prototype : public ComponentPrototype<DamageIncreaseAfterDestructionEnemyPerk_Prototype, DamageIncreaseAfterDestructionEnemyPerk> {
public:
    // The current value is a template field too, so a template can hold a value for it and not
    // just for the two settings.
    SimKit::FixedPoint CurrentDamageMultiplier;
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint MaxDamageMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CurrentDamageMultiplier", &DamageIncreaseAfterDestructionEnemyPerk_Prototype::CurrentDamageMultiplier},
        SimKit::Field{"DamageMultiplier", &DamageIncreaseAfterDestructionEnemyPerk_Prototype::DamageMultiplier},
        SimKit::Field{"MaxDamageMultiplier", &DamageIncreaseAfterDestructionEnemyPerk_Prototype::MaxDamageMultiplier},
    };
};

extern template class ComponentPrototype<DamageIncreaseAfterDestructionEnemyPerk_Prototype, DamageIncreaseAfterDestructionEnemyPerk>;

}  // namespace Halvrek::Systems
