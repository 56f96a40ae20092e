/*
 * Keeps the settings and running values of one perk as plain data, in a state struct and in a
 * prototype with the same members. The code here only stores them: no method advances a timer or
 * limits a multiplier. The two field tables use the same names in the same order, so a template
 * field and its state field correspond by name and by position. Hashing hands the whole record to
 * the shared helper.
 */
#pragma once
// Unit perk: damage that grows while the unit keeps attacking.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct DamageGrowthPerk {
    SimKit::FrameBool isEnable;
    SimKit::FrameBool isNeedDisable;
    // An assignment here is not clamped to MaxDamageMultiplier; the two are independent stored
    // values.
    SimKit::FixedPoint CurrentMultiplier;
    SimKit::FixedPoint DamageUpTime;
    SimKit::FixedPoint DisableDelay;
    SimKit::FixedPoint DisableTimer;
    SimKit::FixedPoint MaxDamageMultiplier;
    SimKit::FixedPoint Timer;

    static constexpr std::string_view TypeName = "DamageGrowthPerk";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1637); }

    // The table has to follow the members, since the initialiser of a static member can name only
    // what the class has already declared. A new member also needs an entry of its own: the build
    // does not fail here when one is left out.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"isEnable", &DamageGrowthPerk::isEnable},
        SimKit::Field{"isNeedDisable", &DamageGrowthPerk::isNeedDisable},
        SimKit::Field{"CurrentMultiplier", &DamageGrowthPerk::CurrentMultiplier},
        SimKit::Field{"DamageUpTime", &DamageGrowthPerk::DamageUpTime},
        SimKit::Field{"DisableDelay", &DamageGrowthPerk::DisableDelay},
        SimKit::Field{"DisableTimer", &DamageGrowthPerk::DisableTimer},
        SimKit::Field{"MaxDamageMultiplier", &DamageGrowthPerk::MaxDamageMultiplier},
        SimKit::Field{"Timer", &DamageGrowthPerk::Timer},
    };
};

class DamageGrowthPerk_Prototype : public ComponentPrototype<DamageGrowthPerk_Prototype, DamageGrowthPerk> {
public:
    SimKit::FrameBool isEnable;
    SimKit::FrameBool isNeedDisable;
    SimKit::FixedPoint CurrentMultiplier;
    SimKit::FixedPoint DamageUpTime;
    SimKit::FixedPoint DisableDelay;
    SimKit::FixedPoint DisableTimer;
    SimKit::FixedPoint MaxDamageMultiplier;
    SimKit::FixedPoint Timer;

    // These entries point to the prototype's own members, so a renamed field has to be changed in
    // both tables to keep the names equal.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"isEnable", &DamageGrowthPerk_Prototype::isEnable},
        SimKit::Field{"isNeedDisable", &DamageGrowthPerk_Prototype::isNeedDisable},
        SimKit::Field{"CurrentMultiplier", &DamageGrowthPerk_Prototype::CurrentMultiplier},
        SimKit::Field{"DamageUpTime", &DamageGrowthPerk_Prototype::DamageUpTime},
        SimKit::Field{"DisableDelay", &DamageGrowthPerk_Prototype::DisableDelay},
        SimKit::Field{"DisableTimer", &DamageGrowthPerk_Prototype::DisableTimer},
        SimKit::Field{"MaxDamageMultiplier", &DamageGrowthPerk_Prototype::MaxDamageMultiplier},
        SimKit::Field{"Timer", &DamageGrowthPerk_Prototype::Timer},
    };
};

extern template class ComponentPrototype<DamageGrowthPerk_Prototype, DamageGrowthPerk>;

}  // namespace Halvrek::Systems
