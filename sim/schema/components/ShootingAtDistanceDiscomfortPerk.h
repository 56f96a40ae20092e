/*
 * Combines a damage factor with two pieces of running state, a flag and the time of the last
 * check. The flag is stored apart from the factor, so the factor keeps its value while the perk is
 * not in effect. The record owns no lists and needs no removal hook.
 */
#pragma once
// Squad perk: more damage while the attack target is close.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct ShootingAtDistanceDiscomfortPerk {
    // Separate from DamageMultiplier, so a change of state need not overwrite the factor.
    SimKit::FrameBool IsApplied;
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint TimeLastCheck;

    static constexpr std::string_view TypeName = "ShootingAtDistanceDiscomfortPerk";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1759); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &ShootingAtDistanceDiscomfortPerk::IsApplied},
        SimKit::Field{"DamageMultiplier", &ShootingAtDistanceDiscomfortPerk::DamageMultiplier},
        SimKit::Field{"TimeLastCheck", &ShootingAtDistanceDiscomfortPerk::TimeLastCheck},
    };
};

// Mirrors all three fields, including the two that change during play, so a prototype can also
// describe their starting values.
class ShootingAtDistanceDiscomfortPerk_Prototype : public ComponentPrototype<ShootingAtDistanceDiscomfortPerk_Prototype, ShootingAtDistanceDiscomfortPerk> {
public:
    SimKit::FrameBool IsApplied;
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint TimeLastCheck;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &ShootingAtDistanceDiscomfortPerk_Prototype::IsApplied},
        SimKit::Field{"DamageMultiplier", &ShootingAtDistanceDiscomfortPerk_Prototype::DamageMultiplier},
        SimKit::Field{"TimeLastCheck", &ShootingAtDistanceDiscomfortPerk_Prototype::TimeLastCheck},
    };
};

extern template class ComponentPrototype<ShootingAtDistanceDiscomfortPerk_Prototype, ShootingAtDistanceDiscomfortPerk>;

}  // namespace Halvrek::Systems
