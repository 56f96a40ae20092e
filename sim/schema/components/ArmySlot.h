#pragma once
// One card copy of a deck: element of Army.Slots and Army.StartSlots. Slot ids are given in deck
// order from 0, one per copy; hands, commands and the computer opponent address cards by this id.
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct ArmySlot {
    int32_t CardGrade = 0;
    int32_t ID = 0;
    SimKit::FrameListPtr<int32_t> PerkGradesPtr;  // grade of each perk slot of the card, in slot order
    AssetRefCardSettings Card;

    [[nodiscard]] SimKit::FrameListPtr<int32_t> PerkGrades() const { return PerkGradesPtr; }
    void PerkGrades(SimKit::FrameListPtr<int32_t> list) { PerkGradesPtr = list; }
    void ClearPointers() { PerkGradesPtr = {}; }

    bool operator==(const ArmySlot&) const = default;
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1301); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CardGrade", &ArmySlot::CardGrade},
        SimKit::Field{"ID", &ArmySlot::ID},
        SimKit::Field{"PerkGrades", &ArmySlot::PerkGradesPtr},
        SimKit::Field{"Card", &ArmySlot::Card},
    };
};

struct ArmySlot_Prototype : StructPrototype<ArmySlot_Prototype, ArmySlot> {
    int32_t CardGrade = 0;
    int32_t ID = 0;
    std::vector<int32_t> PerkGrades;
    AssetRefCardSettings Card;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CardGrade", &ArmySlot_Prototype::CardGrade},
        SimKit::Field{"ID", &ArmySlot_Prototype::ID},
        SimKit::Field{"PerkGrades", &ArmySlot_Prototype::PerkGrades},
        SimKit::Field{"Card", &ArmySlot_Prototype::Card},
    };
};

}  // namespace Halvrek::Systems
