/*
 * Reports one healing as the entity concerned and a fixed-point amount.
 */
#pragma once
// A body was healed. Raised on verified frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventBodyHealed : SimKit::SimEventOf<EventBodyHealed> {
    // BattleEventTypes lists this type at index 14; moving it there without changing this value
    // breaks the build.
    static constexpr int32_t ID = 14;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 101;

    SimKit::EntityHandle Target{};
    // Starts at zero in a new event, and nothing in this struct limits its range or sign.
    SimKit::FixedPoint HealAmount{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Target", &EventBodyHealed::Target},
        SimKit::Field{"HealAmount", &EventBodyHealed::HealAmount},
    };
};

}  // namespace Halvrek::Systems
