#pragma once
// The experience one card earned in the battle: element of the list that the card-experience event
// carries to the battle client. Never stored in a component.
#include <cstdint>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct CardExperience {
    int32_t AmountApplied = 0;
    AssetRefCardSettings Card;
    SimKit::FixedPoint Value;  // experience earned

    bool operator==(const CardExperience&) const = default;
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1307); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AmountApplied", &CardExperience::AmountApplied},
        SimKit::Field{"Card", &CardExperience::Card},
        SimKit::Field{"Value", &CardExperience::Value},
    };
};

}  // namespace Halvrek::Systems
