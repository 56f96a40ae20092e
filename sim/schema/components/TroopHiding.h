/*
 * Stores the permission to hide and the wait before a troop turns invisible, together with the
 * matching template. The outcome is not kept here: whether opponents see the troop is
 * Troop::IsVisible, so code that runs the timer has to update that flag as well.
 */
#pragma once
// A troop that can hide from its opponents.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct TroopHiding {
    SimKit::FrameBool CanHide;             // hiding allowed now
    // The full wait, kept apart from the running timer so that the timer can be started again from
    // it. With DelayHide 3 and TimerInvisibility 1.25, 1.75 seconds of the wait have passed.
    SimKit::FixedPoint DelayHide;          // seconds of allowed hiding before turning invisible
    SimKit::FixedPoint TimerInvisibility;  // seconds left until invisible

    static constexpr std::string_view TypeName = "TroopHiding";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1471); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CanHide", &TroopHiding::CanHide},
        SimKit::Field{"DelayHide", &TroopHiding::DelayHide},
        SimKit::Field{"TimerInvisibility", &TroopHiding::TimerInvisibility},
    };
};

class TroopHiding_Prototype : public ComponentPrototype<TroopHiding_Prototype, TroopHiding> {
public:
    SimKit::FrameBool CanHide;
    SimKit::FixedPoint DelayHide;
    SimKit::FixedPoint TimerInvisibility;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CanHide", &TroopHiding_Prototype::CanHide},
        SimKit::Field{"DelayHide", &TroopHiding_Prototype::DelayHide},
        SimKit::Field{"TimerInvisibility", &TroopHiding_Prototype::TimerInvisibility},
    };
};

extern template class ComponentPrototype<TroopHiding_Prototype, TroopHiding>;

}  // namespace Halvrek::Systems
