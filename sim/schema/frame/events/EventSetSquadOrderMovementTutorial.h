/*
 * Passes a tutorial step's code, the card entity to be ordered and the point it should go to.
 */
#pragma once
// A tutorial step asks for a movement order. Raised on verified frames only.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventSetSquadOrderMovementTutorial : SimKit::SimEventOf<EventSetSquadOrderMovementTutorial> {
    static constexpr int32_t ID = 31;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 191;

    std::string Code{};
    SimKit::EntityHandle CardEntity{};
    // A fixed point in the world, not a handle, so it does not follow an entity that moves. Left
    // unset it is a value-initialized vector, and nothing here marks it as missing.
    SimKit::FixedVector3 TargetPosition{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Code", &EventSetSquadOrderMovementTutorial::Code},
        SimKit::Field{"CardEntity", &EventSetSquadOrderMovementTutorial::CardEntity},
        SimKit::Field{"TargetPosition", &EventSetSquadOrderMovementTutorial::TargetPosition},
    };
};

}  // namespace Halvrek::Systems
