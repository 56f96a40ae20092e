#pragma once
// The card being played, as the spawn and spell signals pass it: taken from the chosen ArmySlot,
// with its perk grades copied into a new list. Never stored in a component.
#include <cstdint>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct HandCard {
    int32_t CardGrade = 0;
    SimKit::FrameListPtr<int32_t> PerkGradesPtr;
    AssetRefCardSettings Card;

    [[nodiscard]] SimKit::FrameListPtr<int32_t> PerkGrades() const { return PerkGradesPtr; }
    void PerkGrades(SimKit::FrameListPtr<int32_t> list) { PerkGradesPtr = list; }

    bool operator==(const HandCard&) const = default;
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1319); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CardGrade", &HandCard::CardGrade},
        SimKit::Field{"PerkGrades", &HandCard::PerkGradesPtr},
        SimKit::Field{"Card", &HandCard::Card},
    };
};

}  // namespace Halvrek::Systems
