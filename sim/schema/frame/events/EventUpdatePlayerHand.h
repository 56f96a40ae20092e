#pragma once
// A player's hand was handled after a card was played (or refused). Raised on verified frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventUpdatePlayerHand : SimKit::SimEventOf<EventUpdatePlayerHand> {
    static constexpr int32_t ID = 7;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 67;

    int32_t playerIndex{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"playerIndex", &EventUpdatePlayerHand::playerIndex},
    };
};

}  // namespace Halvrek::Systems
