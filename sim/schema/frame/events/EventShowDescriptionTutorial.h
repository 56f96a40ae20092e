/*
 * Sends a tutorial step's code together with the kind of description to show; the description text
 * itself is not in the event.
 */
#pragma once
// A tutorial step's description. Raised on verified frames only.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/simkit/SimEvent.h"
#include "sim/schema/components/TutorialDescriptionType.h"

namespace Halvrek::Systems {

struct EventShowDescriptionTutorial : SimKit::SimEventOf<EventShowDescriptionTutorial> {
    static constexpr int32_t ID = 30;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 181;

    std::string Code{};
    Systems::TutorialDescriptionType DescriptionType{};

    // A new member needs its own row here as well, because the table is written by hand and
    // nothing in this struct checks that it is complete.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Code", &EventShowDescriptionTutorial::Code},
        SimKit::Field{"DescriptionType", &EventShowDescriptionTutorial::DescriptionType},
    };
};

}  // namespace Halvrek::Systems
