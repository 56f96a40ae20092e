#pragma once
// A tutorial step shown to the player was completed. Raised on verified frames only.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventCompleteStepTutorial : SimKit::SimEventOf<EventCompleteStepTutorial> {
    static constexpr int32_t ID = 37;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 227;

    std::string Code{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Code", &EventCompleteStepTutorial::Code},
    };
};

}  // namespace Halvrek::Systems
