#pragma once
// What fights as one piece: a squad (through its units), a commander, a tower or a portal.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"
#include "sim/schema/components/TroopType.h"

namespace Halvrek::Systems {

struct Troop {
    int32_t IdGrade = 0;  // grade of the troop's card
    int32_t Priority = 0;
    SimKit::FrameBool IsCombat;     // counts as a combat troop of its team
    SimKit::FrameBool IsVisible;    // visible to opponents
    Systems::TroopType Type{};      // Group: fights through its units; Single: as itself
    AssetRefCardSettings Settings;  // the troop's card
    SimKit::FixedPoint Radius;
    SimKit::FixedVector3 Direction;
    SimKit::FixedVector3 Position;

    static constexpr std::string_view TypeName = "Troop";

    // Switches berserk on or off on troopEntity and its fighting entities (the squad's units for a
    // Group troop, the entity itself otherwise): their Team.IsBerserk becomes status, and in each
    // unit's damage factors the troop's own grade factor (or preGradeMultiplier on a reapplication)
    // gives way to gradeMultiplier, or on switching off gradeMultiplier gives way to the own factor.
    // Works on the components of troopEntity, not on this record.
    void SetBerserk(SimKit::Frame& frame, SimKit::EntityHandle troopEntity,
                    SimKit::FixedPoint preGradeMultiplier, SimKit::FixedPoint gradeMultiplier, bool isReapply,
                    bool status) const;

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1459); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IdGrade", &Troop::IdGrade},   SimKit::Field{"Priority", &Troop::Priority},
        SimKit::Field{"IsCombat", &Troop::IsCombat}, SimKit::Field{"IsVisible", &Troop::IsVisible},
        SimKit::Field{"Type", &Troop::Type},         SimKit::Field{"Settings", &Troop::Settings},
        SimKit::Field{"Radius", &Troop::Radius},     SimKit::Field{"Direction", &Troop::Direction},
        SimKit::Field{"Position", &Troop::Position},
    };
};

class Troop_Prototype : public ComponentPrototype<Troop_Prototype, Troop> {
public:
    int32_t IdGrade = 0;
    int32_t Priority = 0;
    SimKit::FrameBool IsCombat;
    SimKit::FrameBool IsVisible;
    TroopType_Prototype Type;
    AssetRefCardSettings Settings;
    SimKit::FixedPoint Radius;
    SimKit::FixedVector3 Direction;
    SimKit::FixedVector3 Position;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IdGrade", &Troop_Prototype::IdGrade},
        SimKit::Field{"Priority", &Troop_Prototype::Priority},
        SimKit::Field{"IsCombat", &Troop_Prototype::IsCombat},
        SimKit::Field{"IsVisible", &Troop_Prototype::IsVisible},
        SimKit::Field{"Type", &Troop_Prototype::Type},
        SimKit::Field{"Settings", &Troop_Prototype::Settings},
        SimKit::Field{"Radius", &Troop_Prototype::Radius},
        SimKit::Field{"Direction", &Troop_Prototype::Direction},
        SimKit::Field{"Position", &Troop_Prototype::Position},
    };
};

extern template class ComponentPrototype<Troop_Prototype, Troop>;

}  // namespace Halvrek::Systems
