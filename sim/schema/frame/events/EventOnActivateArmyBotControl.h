#pragma once
// A player's army went to or from computer control. Raised on verified frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventOnActivateArmyBotControl : SimKit::SimEventOf<EventOnActivateArmyBotControl> {
    static constexpr int32_t ID = 27;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 167;

    int32_t PlayerIndex{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"PlayerIndex", &EventOnActivateArmyBotControl::PlayerIndex},
    };
};

}  // namespace Halvrek::Systems
