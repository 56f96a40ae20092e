/*
 * Holds what auras have in common, as a component and its template. Six of the seven members have
 * the same type on both sides. Targets differs: it is the AuraTarget enum in the component and an
 * AuraTarget_Prototype, a wrapped integer, in the template. The wrapper converts implicitly, so
 * its value can be assigned to the enum member directly.
 */
#pragma once
// The common part of every aura entity: whom it affects, its reach, its lifetime, its settings.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/AuraTarget.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct AuraHolder {
    // Empty braces give the value 0, which is AuraTarget::Any, so a holder left at its defaults
    // singles out neither allies nor enemies.
    Systems::AuraTarget Targets{};
    int32_t SettingsVariantID = 0;
    SimKit::FrameBool HasPotentialTargets;
    SimKit::FrameBool HasTimer;
    AssetRefEffectSettings Settings;
    SimKit::FixedPoint Radius;
    SimKit::FixedPoint TimeLeft;

    static constexpr std::string_view TypeName = "AuraHolder";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1811); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Targets", &AuraHolder::Targets},
        SimKit::Field{"SettingsVariantID", &AuraHolder::SettingsVariantID},
        SimKit::Field{"HasPotentialTargets", &AuraHolder::HasPotentialTargets},
        SimKit::Field{"HasTimer", &AuraHolder::HasTimer},
        SimKit::Field{"Settings", &AuraHolder::Settings},
        SimKit::Field{"Radius", &AuraHolder::Radius},
        SimKit::Field{"TimeLeft", &AuraHolder::TimeLeft},
    };
};

class AuraHolder_Prototype : public ComponentPrototype<AuraHolder_Prototype, AuraHolder> {
public:
    // The stored number is cast, not looked up: 1 becomes Ally and 2 becomes Enemy. Templates must
    // therefore keep to 0 to 2, and renumbering the enumerators would change what existing
    // templates mean.
    AuraTarget_Prototype Targets;
    int32_t SettingsVariantID = 0;
    SimKit::FrameBool HasPotentialTargets;
    SimKit::FrameBool HasTimer;
    AssetRefEffectSettings Settings;
    SimKit::FixedPoint Radius;
    SimKit::FixedPoint TimeLeft;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Targets", &AuraHolder_Prototype::Targets},
        SimKit::Field{"SettingsVariantID", &AuraHolder_Prototype::SettingsVariantID},
        SimKit::Field{"HasPotentialTargets", &AuraHolder_Prototype::HasPotentialTargets},
        SimKit::Field{"HasTimer", &AuraHolder_Prototype::HasTimer},
        SimKit::Field{"Settings", &AuraHolder_Prototype::Settings},
        SimKit::Field{"Radius", &AuraHolder_Prototype::Radius},
        SimKit::Field{"TimeLeft", &AuraHolder_Prototype::TimeLeft},
    };
};

extern template class ComponentPrototype<AuraHolder_Prototype, AuraHolder>;

}  // namespace Halvrek::Systems
