/*
 * Describes the perk twice: as the record stored in the frame and as a prototype with the same
 * members. The aura is held as an asset reference, so the record carries an id instead of a copy
 * of the effect's settings. Both field tables use the same names, which lets values be matched
 * across the two types.
 */
#pragma once
// Squad perk: more armour for the units while the squad's own aura affects someone.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct ArmorBoostWhenAuraActivePerk {
    SimKit::FrameBool IsApplied;
    AssetRefEffectSettings AuraSettings;
    SimKit::FixedPoint Percent;

    static constexpr std::string_view TypeName = "ArmorBoostWhenAuraActivePerk";

    // The number passed, 1601, is used by this record only among the perks beside it; give a new
    // record another one.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1601); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &ArmorBoostWhenAuraActivePerk::IsApplied},
        SimKit::Field{"AuraSettings", &ArmorBoostWhenAuraActivePerk::AuraSettings},
        SimKit::Field{"Percent", &ArmorBoostWhenAuraActivePerk::Percent},
    };
};

// The members have the same types as in the record, as none of them is a list that would need
// another form outside a frame.
class ArmorBoostWhenAuraActivePerk_Prototype : public ComponentPrototype<ArmorBoostWhenAuraActivePerk_Prototype, ArmorBoostWhenAuraActivePerk> {
public:
    SimKit::FrameBool IsApplied;
    AssetRefEffectSettings AuraSettings;
    SimKit::FixedPoint Percent;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &ArmorBoostWhenAuraActivePerk_Prototype::IsApplied},
        SimKit::Field{"AuraSettings", &ArmorBoostWhenAuraActivePerk_Prototype::AuraSettings},
        SimKit::Field{"Percent", &ArmorBoostWhenAuraActivePerk_Prototype::Percent},
    };
};

extern template class ComponentPrototype<ArmorBoostWhenAuraActivePerk_Prototype, ArmorBoostWhenAuraActivePerk>;

}  // namespace Halvrek::Systems
