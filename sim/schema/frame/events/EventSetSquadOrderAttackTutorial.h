/*
 * Passes a tutorial step's code with two card entities, the one to give the order to and the one
 * to attack.
 */
#pragma once
// A tutorial step asks for an attack order. Raised on verified frames only.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventSetSquadOrderAttackTutorial : SimKit::SimEventOf<EventSetSquadOrderAttackTutorial> {
    static constexpr int32_t ID = 34;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 199;

    std::string Code{};
    SimKit::EntityHandle CardEntity{};
    // Shares its type with CardEntity, so the compiler will not catch the two being swapped. The
    // movement event has a position in this place, and the defence event has no target.
    SimKit::EntityHandle TargetCardEntity{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Code", &EventSetSquadOrderAttackTutorial::Code},
        SimKit::Field{"CardEntity", &EventSetSquadOrderAttackTutorial::CardEntity},
        SimKit::Field{"TargetCardEntity", &EventSetSquadOrderAttackTutorial::TargetCardEntity},
    };
};

}  // namespace Halvrek::Systems
