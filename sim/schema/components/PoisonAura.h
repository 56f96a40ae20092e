/*
 * Gathers an aura's settings reference, damage, hit speed and last application time, under the
 * same four names in the component and its authored class. The component declares no list handle
 * and so has no ClearPointers or OnRemoved; adding a list field would call for both, as in
 * MoveAndAttackSpeedChangeAura.
 */
#pragma once
// Aura: damages the bodies in reach in pulses.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct PoisonAura {
    AssetRefCardSettings Settings;
    SimKit::FixedPoint Damage;
    SimKit::FixedPoint HitSpeed;
    SimKit::FixedPoint TimeLastApply;

    static constexpr std::string_view TypeName = "PoisonAura";

    // The hash order is Damage, HitSpeed, Settings, TimeLastApply, so Settings moves from first in
    // the table to third. Two auras with the same settings and numbers can still hash differently
    // once their TimeLastApply differs.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1873); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Settings", &PoisonAura::Settings},
        SimKit::Field{"Damage", &PoisonAura::Damage},
        SimKit::Field{"HitSpeed", &PoisonAura::HitSpeed},
        SimKit::Field{"TimeLastApply", &PoisonAura::TimeLastApply},
    };
};

class PoisonAura_Prototype : public ComponentPrototype<PoisonAura_Prototype, PoisonAura> {
public:
    AssetRefCardSettings Settings;
    SimKit::FixedPoint Damage;
    SimKit::FixedPoint HitSpeed;
    SimKit::FixedPoint TimeLastApply;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Settings", &PoisonAura_Prototype::Settings},
        SimKit::Field{"Damage", &PoisonAura_Prototype::Damage},
        SimKit::Field{"HitSpeed", &PoisonAura_Prototype::HitSpeed},
        SimKit::Field{"TimeLastApply", &PoisonAura_Prototype::TimeLastApply},
    };
};

extern template class ComponentPrototype<PoisonAura_Prototype, PoisonAura>;

}  // namespace Halvrek::Systems
