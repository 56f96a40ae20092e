#pragma once
// A tutorial step asks for the army to go to the computer. Raised on verified frames only.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventSetPlayerArmyBotControlTutorial : SimKit::SimEventOf<EventSetPlayerArmyBotControlTutorial> {
    static constexpr int32_t ID = 39;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 233;

    std::string Code{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Code", &EventSetPlayerArmyBotControlTutorial::Code},
    };
};

}  // namespace Halvrek::Systems
