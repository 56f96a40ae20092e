/*
 * Combines a tutorial step's code, the kind of information to show and the position it refers to.
 */
#pragma once
// A tutorial step shows information on a point. Raised on verified frames only.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/SimEvent.h"
#include "sim/schema/components/TutorialPointInfoType.h"

namespace Halvrek::Systems {

struct EventShowPointInfoTutorial : SimKit::SimEventOf<EventShowPointInfoTutorial> {
    static constexpr int32_t ID = 35;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 211;

    std::string Code{};
    Systems::TutorialPointInfoType InfoType{};
    // The point is given as coordinates, with no entity handle beside it, so a receiver cannot
    // tell from the event alone which entity, if any, stands there.
    SimKit::FixedVector3 Position{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Code", &EventShowPointInfoTutorial::Code},
        SimKit::Field{"InfoType", &EventShowPointInfoTutorial::InfoType},
        SimKit::Field{"Position", &EventShowPointInfoTutorial::Position},
    };
};

}  // namespace Halvrek::Systems
