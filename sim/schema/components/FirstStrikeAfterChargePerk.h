/*
 * Keeps the settings of a charge perk (a damage factor and a distance) beside its progress: two
 * flags and the entity under attack. The state struct and the prototype have the same field names
 * in the same order, and differ in how they refer to the target. With no list among its fields,
 * the component needs no pointer clearing and has no removal hook.
 */
#pragma once
// Squad perk: after a long charge each unit's first hit on the target is stronger.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct FirstStrikeAfterChargePerk {
    SimKit::FrameBool IsApplied;
    // Kept apart from IsApplied, so the two flags can record a finished charge and its use as
    // separate facts.
    SimKit::FrameBool IsCharged;
    SimKit::EntityHandle TargetAttack;
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint DamageUpDistance;

    static constexpr std::string_view TypeName = "FirstStrikeAfterChargePerk";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1699); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &FirstStrikeAfterChargePerk::IsApplied},
        SimKit::Field{"IsCharged", &FirstStrikeAfterChargePerk::IsCharged},
        SimKit::Field{"TargetAttack", &FirstStrikeAfterChargePerk::TargetAttack},
        SimKit::Field{"DamageMultiplier", &FirstStrikeAfterChargePerk::DamageMultiplier},
        SimKit::Field{"DamageUpDistance", &FirstStrikeAfterChargePerk::DamageUpDistance},
    };
};

class FirstStrikeAfterChargePerk_Prototype : public ComponentPrototype<FirstStrikeAfterChargePerk_Prototype, FirstStrikeAfterChargePerk> {
public:
    SimKit::FrameBool IsApplied;
    SimKit::FrameBool IsCharged;
    // An integer, where the state has an EntityHandle: the reference has to be turned into a
    // handle when state is made from the template, and a plain memberwise copy would not do that.
    int32_t TargetAttack = 0;  // map entity reference
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint DamageUpDistance;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &FirstStrikeAfterChargePerk_Prototype::IsApplied},
        SimKit::Field{"IsCharged", &FirstStrikeAfterChargePerk_Prototype::IsCharged},
        SimKit::Field{"TargetAttack", &FirstStrikeAfterChargePerk_Prototype::TargetAttack},
        SimKit::Field{"DamageMultiplier", &FirstStrikeAfterChargePerk_Prototype::DamageMultiplier},
        SimKit::Field{"DamageUpDistance", &FirstStrikeAfterChargePerk_Prototype::DamageUpDistance},
    };
};

extern template class ComponentPrototype<FirstStrikeAfterChargePerk_Prototype, FirstStrikeAfterChargePerk>;

}  // namespace Halvrek::Systems
