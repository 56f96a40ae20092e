#pragma once
// A tutorial step asks for a defence order. Raised on verified frames only.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventSetSquadOrderDefenseTutorial : SimKit::SimEventOf<EventSetSquadOrderDefenseTutorial> {
    static constexpr int32_t ID = 33;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 197;

    std::string Code{};
    SimKit::EntityHandle CardEntity{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Code", &EventSetSquadOrderDefenseTutorial::Code},
        SimKit::Field{"CardEntity", &EventSetSquadOrderDefenseTutorial::CardEntity},
    };
};

}  // namespace Halvrek::Systems
