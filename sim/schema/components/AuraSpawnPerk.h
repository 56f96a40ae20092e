/*
 * Names an aura by a text code and stores a grade id and a duration with it, as a component and
 * its template. The code is a FixedString256 in the component and a std::string in the template,
 * so the text changes type when a template fills a component.
 */
#pragma once
// Squad perk: the squad's shells leave an aura where they land.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/FixedString256.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct AuraSpawnPerk {
    int32_t IdGrade = 0;
    SimKit::FixedPoint Duration;
    FixedString256 AuraCode;

    static constexpr std::string_view TypeName = "AuraSpawnPerk";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1609); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IdGrade", &AuraSpawnPerk::IdGrade},
        SimKit::Field{"Duration", &AuraSpawnPerk::Duration},
        SimKit::Field{"AuraCode", &AuraSpawnPerk::AuraCode},
    };
};

class AuraSpawnPerk_Prototype : public ComponentPrototype<AuraSpawnPerk_Prototype, AuraSpawnPerk> {
public:
    int32_t IdGrade = 0;
    SimKit::FixedPoint Duration;
    // The text must fit what FixedString256 can hold, even though std::string itself sets no such
    // limit.
    std::string AuraCode;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IdGrade", &AuraSpawnPerk_Prototype::IdGrade},
        SimKit::Field{"Duration", &AuraSpawnPerk_Prototype::Duration},
        SimKit::Field{"AuraCode", &AuraSpawnPerk_Prototype::AuraCode},
    };
};

extern template class ComponentPrototype<AuraSpawnPerk_Prototype, AuraSpawnPerk>;

}  // namespace Halvrek::Systems
