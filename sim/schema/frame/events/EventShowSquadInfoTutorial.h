/*
 * Combines a tutorial step's code with a card entity, a team number and the kind of squad
 * information to show.
 */
#pragma once
// A tutorial step shows information on a squad. Raised on verified frames only.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/SimEvent.h"
#include "sim/schema/components/TutorialSquadInfoType.h"

namespace Halvrek::Systems {

struct EventShowSquadInfoTutorial : SimKit::SimEventOf<EventShowSquadInfoTutorial> {
    static constexpr int32_t ID = 32;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 193;

    std::string Code{};
    SimKit::EntityHandle CardEntity{};
    // Starts at 0, the same value as an explicit team 0, so whoever raises the event has to set it
    // even when CardEntity is filled in.
    int32_t TeamId{};
    Systems::TutorialSquadInfoType InfoType{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Code", &EventShowSquadInfoTutorial::Code},
        SimKit::Field{"CardEntity", &EventShowSquadInfoTutorial::CardEntity},
        SimKit::Field{"TeamId", &EventShowSquadInfoTutorial::TeamId},
        SimKit::Field{"InfoType", &EventShowSquadInfoTutorial::InfoType},
    };
};

}  // namespace Halvrek::Systems
