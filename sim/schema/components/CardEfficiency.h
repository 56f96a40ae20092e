/*
 * Pairs a card with its play count and its accumulated value, once as a runtime record and once as
 * a template. It is a plain list element, so it has no TypeName and no removal hook.
 */
#pragma once
// The rating of one card of an army (element of Army.CardEfficiencies).
#include <cstdint>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct CardEfficiency {
    int32_t AmountApplied = 0;  // how many times the card was played
    AssetRefCardSettings Card;
    SimKit::FixedPoint Value;  // accumulated efficiency

    // Compares all three members, not just the card: two records of the same card with
    // AmountApplied 2 and 3 are unequal. To find a card's entry in a list, compare Card instead.
    bool operator==(const CardEfficiency&) const = default;
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1303); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AmountApplied", &CardEfficiency::AmountApplied},
        SimKit::Field{"Card", &CardEfficiency::Card},
        SimKit::Field{"Value", &CardEfficiency::Value},
    };
};

// Has the same member types as the runtime record, so no member needs a different representation
// in the template.
struct CardEfficiency_Prototype : StructPrototype<CardEfficiency_Prototype, CardEfficiency> {
    int32_t AmountApplied = 0;
    AssetRefCardSettings Card;
    SimKit::FixedPoint Value;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AmountApplied", &CardEfficiency_Prototype::AmountApplied},
        SimKit::Field{"Card", &CardEfficiency_Prototype::Card},
        SimKit::Field{"Value", &CardEfficiency_Prototype::Value},
    };
};

}  // namespace Halvrek::Systems
