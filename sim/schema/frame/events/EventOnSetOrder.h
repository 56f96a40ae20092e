/*
 * Ties an order number to a squad's handle and a player's index.
 */
#pragma once
// A squad got an order. Raised on verified frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventOnSetOrder : SimKit::SimEventOf<EventOnSetOrder> {
    static constexpr int32_t ID = 10;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 79;

    SimKit::EntityHandle EntityRef{};
    int32_t PlayerIndex{};
    // Has the same type as PlayerIndex, so swapping the two still compiles. Left unset it reads 0,
    // which cannot be told from an order numbered 0.
    int32_t IdOrder{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"EntityRef", &EventOnSetOrder::EntityRef},
        SimKit::Field{"PlayerIndex", &EventOnSetOrder::PlayerIndex},
        SimKit::Field{"IdOrder", &EventOnSetOrder::IdOrder},
    };
};

}  // namespace Halvrek::Systems
