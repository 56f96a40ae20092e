#pragma once
// What the client shows of one damage a troop took: the payload of EventTroopTakeDamage. Event data
// only: never stored in a component.
#include <cstdint>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct DamageView {
    SimKit::FrameBool IsCritical;
    SimKit::FrameBool IsFirstStrike;
    SimKit::FrameBool IsOverTime;
    SimKit::FrameBool IsShield;
    SimKit::FixedPoint EntityId;  // index of the damaged body as a whole number
    SimKit::FixedPoint Value;

    bool operator==(const DamageView&) const = default;
    [[nodiscard]] int32_t GetHash() const { return SchemaRecordHash(*this, 1433); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsCritical", &DamageView::IsCritical},
        SimKit::Field{"IsFirstStrike", &DamageView::IsFirstStrike},
        SimKit::Field{"IsOverTime", &DamageView::IsOverTime},
        SimKit::Field{"IsShield", &DamageView::IsShield},
        SimKit::Field{"EntityId", &DamageView::EntityId},
        SimKit::Field{"Value", &DamageView::Value},
    };
};

}  // namespace Halvrek::Systems
