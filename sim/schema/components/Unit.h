/*
 * Links a soldier to its squad and its card, and notes the aura effect shown on it.
 * Squad::UnitsPtr leads from the squad to its units and SquadOwner leads back, so code that moves
 * a unit has to change both sides.
 */
#pragma once
// A unit (soldier) entity of a squad.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/AuraEffectType.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct Unit {
    // The type is written with Systems:: because the member has the same name and hides it within
    // the struct.
    Systems::AuraEffectType AuraEffectType = Systems::AuraEffectType::Empty;  // the aura effect shown
    AssetRefSquadCardSettings Settings;  // the squad card the unit belongs to
    SimKit::EntityHandle SquadOwner;

    static constexpr std::string_view TypeName = "Unit";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1381); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AuraEffectType", &Unit::AuraEffectType},
        SimKit::Field{"Settings", &Unit::Settings},
        SimKit::Field{"SquadOwner", &Unit::SquadOwner},
    };
};

class Unit_Prototype : public ComponentPrototype<Unit_Prototype, Unit> {
public:
    AuraEffectType_Prototype AuraEffectType;
    AssetRefSquadCardSettings Settings;
    // A number here but an EntityHandle in the record, so it has to be translated into a live
    // entity and cannot simply be copied.
    int32_t SquadOwner = 0;  // map entity reference

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AuraEffectType", &Unit_Prototype::AuraEffectType},
        SimKit::Field{"Settings", &Unit_Prototype::Settings},
        SimKit::Field{"SquadOwner", &Unit_Prototype::SquadOwner},
    };
};

extern template class ComponentPrototype<Unit_Prototype, Unit>;

}  // namespace Halvrek::Systems
