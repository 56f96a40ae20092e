#pragma once
// A player or the computer sent an emoji (the code may be absent). Raised on verified frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/SimEvent.h"
#include "sim/schema/frame/events/EventText.h"

namespace Halvrek::Systems {

struct EventOnSendEmoji : SimKit::SimEventOf<EventOnSendEmoji> {
    static constexpr int32_t ID = 26;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 163;

    int32_t PlayerIndex{};
    EventText Code{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"PlayerIndex", &EventOnSendEmoji::PlayerIndex},
        SimKit::Field{"Code", &EventOnSendEmoji::Code},
    };
};

}  // namespace Halvrek::Systems
