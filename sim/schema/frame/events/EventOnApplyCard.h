#pragma once
// A card from a hand was applied. Raised on verified frames only.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventOnApplyCard : SimKit::SimEventOf<EventOnApplyCard> {
    static constexpr int32_t ID = 24;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 151;

    std::string Code{};
    int32_t PlayerIndex{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Code", &EventOnApplyCard::Code},
        SimKit::Field{"PlayerIndex", &EventOnApplyCard::PlayerIndex},
    };
};

}  // namespace Halvrek::Systems
