#pragma once
// A tutorial step asks for an order to be cancelled. Raised on verified frames only.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventSetSquadCancelOrderTutorial : SimKit::SimEventOf<EventSetSquadCancelOrderTutorial> {
    static constexpr int32_t ID = 36;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 223;

    std::string Code{};
    SimKit::EntityHandle CardEntity{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Code", &EventSetSquadCancelOrderTutorial::Code},
        SimKit::Field{"CardEntity", &EventSetSquadCancelOrderTutorial::CardEntity},
    };
};

}  // namespace Halvrek::Systems
