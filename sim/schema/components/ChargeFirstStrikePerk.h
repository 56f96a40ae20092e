/*
 * Stores a squad's charge settings next to the flag that tells whether the charge is applied. The
 * damage factor kept here belongs to the squad, while ChargeFirstStrikePerkDamageMultiplier holds
 * one on a unit, so each unit can use up its own bonus separately. The template repeats the fields
 * with identical types, and no list handle is held, so there is no removal hook.
 */
#pragma once
// Squad perk: one charge at an attack target, after which each unit's next hit is stronger.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct ChargeFirstStrikePerk {
    // Changing state that shares a record with settings. It is also in the template, so a template
    // can start the perk with the flag set.
    SimKit::FrameBool IsApplied;
    // No neutral factor such as 1 is set here; the start value is whatever FixedPoint's default
    // constructor gives, so a template should fill it in.
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedPoint SpeedUpDistance;

    static constexpr std::string_view TypeName = "ChargeFirstStrikePerk";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1613); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &ChargeFirstStrikePerk::IsApplied},
        SimKit::Field{"DamageMultiplier", &ChargeFirstStrikePerk::DamageMultiplier},
        SimKit::Field{"MoveSpeedMultiplier", &ChargeFirstStrikePerk::MoveSpeedMultiplier},
        SimKit::Field{"SpeedUpDistance", &ChargeFirstStrikePerk::SpeedUpDistance},
    };
};

class ChargeFirstStrikePerk_Prototype : public ComponentPrototype<ChargeFirstStrikePerk_Prototype, ChargeFirstStrikePerk> {
public:
    SimKit::FrameBool IsApplied;
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedPoint SpeedUpDistance;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &ChargeFirstStrikePerk_Prototype::IsApplied},
        SimKit::Field{"DamageMultiplier", &ChargeFirstStrikePerk_Prototype::DamageMultiplier},
        SimKit::Field{"MoveSpeedMultiplier", &ChargeFirstStrikePerk_Prototype::MoveSpeedMultiplier},
        SimKit::Field{"SpeedUpDistance", &ChargeFirstStrikePerk_Prototype::SpeedUpDistance},
    };
};

extern template class ComponentPrototype<ChargeFirstStrikePerk_Prototype, ChargeFirstStrikePerk>;

}  // namespace Halvrek::Systems
