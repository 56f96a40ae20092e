/*
 * Reports the best card of both teams in one event, with the team number fixed in the member's
 * name instead of held as data.
 */
#pragma once
// Each team's most effective card. Raised on verified frames only.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventSetMostEffectiveCards : SimKit::SimEventOf<EventSetMostEffectiveCards> {
    static constexpr int32_t ID = 21;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 137;

    std::string MostEffectiveCardTeam0{};
    // Same type as the Team0 member, so a swap compiles and credits the wrong team.
    std::string MostEffectiveCardTeam1{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"MostEffectiveCardTeam0", &EventSetMostEffectiveCards::MostEffectiveCardTeam0},
        SimKit::Field{"MostEffectiveCardTeam1", &EventSetMostEffectiveCards::MostEffectiveCardTeam1},
    };
};

}  // namespace Halvrek::Systems
