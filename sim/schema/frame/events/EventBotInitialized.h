#pragma once
// The computer opponent's deck was generated (a report for logs). Raised on verified frames only.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventBotInitialized : SimKit::SimEventOf<EventBotInitialized> {
    static constexpr int32_t ID = 17;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 109;

    std::string Log{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Log", &EventBotInitialized::Log},
    };
};

}  // namespace Halvrek::Systems
