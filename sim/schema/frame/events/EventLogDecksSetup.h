#pragma once
// Both armies' start decks and the computer's settings, for logs. Raised on verified frames only.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventLogDecksSetup : SimKit::SimEventOf<EventLogDecksSetup> {
    static constexpr int32_t ID = 18;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 113;

    std::string Log{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Log", &EventLogDecksSetup::Log},
    };
};

}  // namespace Halvrek::Systems
