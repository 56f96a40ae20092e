/*
 * Keeps five perk values in two parallel types, the component and its template. Each member has
 * the same type on both sides, so unlike Attack there is no list, and unlike Attacker no entity
 * reference, to convert between them. The two field tables follow the declaration order of the
 * members, and a change to one type has to be repeated in the other.
 */
#pragma once
// Squad perk: faster main attacks for a time after an allied unit dies nearby.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct AttackSpeedAfterDeathAllyPerk {
    SimKit::FrameBool IsApplied;
    SimKit::FixedPoint AttackSpeedMultiplier;
    SimKit::FixedPoint Duration;
    SimKit::FixedPoint Radius;
    SimKit::FixedPoint TimeDisable;

    static constexpr std::string_view TypeName = "AttackSpeedAfterDeathAllyPerk";

    // Passes 1607 where AuraSpawnPerk passes 1609, so the number belongs to this type; changing it
    // can change the hash of records whose fields stayed the same.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1607); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &AttackSpeedAfterDeathAllyPerk::IsApplied},
        SimKit::Field{"AttackSpeedMultiplier", &AttackSpeedAfterDeathAllyPerk::AttackSpeedMultiplier},
        SimKit::Field{"Duration", &AttackSpeedAfterDeathAllyPerk::Duration},
        SimKit::Field{"Radius", &AttackSpeedAfterDeathAllyPerk::Radius},
        SimKit::Field{"TimeDisable", &AttackSpeedAfterDeathAllyPerk::TimeDisable},
    };
};

class AttackSpeedAfterDeathAllyPerk_Prototype : public ComponentPrototype<AttackSpeedAfterDeathAllyPerk_Prototype, AttackSpeedAfterDeathAllyPerk> {
public:
    // The template stores this flag along with the perk's figures, so it is part of the template's
    // data and not only of the component's.
    SimKit::FrameBool IsApplied;
    SimKit::FixedPoint AttackSpeedMultiplier;
    SimKit::FixedPoint Duration;
    SimKit::FixedPoint Radius;
    SimKit::FixedPoint TimeDisable;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &AttackSpeedAfterDeathAllyPerk_Prototype::IsApplied},
        SimKit::Field{"AttackSpeedMultiplier", &AttackSpeedAfterDeathAllyPerk_Prototype::AttackSpeedMultiplier},
        SimKit::Field{"Duration", &AttackSpeedAfterDeathAllyPerk_Prototype::Duration},
        SimKit::Field{"Radius", &AttackSpeedAfterDeathAllyPerk_Prototype::Radius},
        SimKit::Field{"TimeDisable", &AttackSpeedAfterDeathAllyPerk_Prototype::TimeDisable},
    };
};

extern template class ComponentPrototype<AttackSpeedAfterDeathAllyPerk_Prototype, AttackSpeedAfterDeathAllyPerk>;

}  // namespace Halvrek::Systems
