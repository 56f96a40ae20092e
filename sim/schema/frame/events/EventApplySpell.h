/*
 * Pairs the applied card's settings with a position, referring to the settings asset without
 * copying it.
 */
#pragma once
// A spell card was applied. Raised on verified frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/SimEvent.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/frame/events/EventAsset.h"

namespace Halvrek::Systems {

struct EventApplySpell : SimKit::SimEventOf<EventApplySpell> {
    static constexpr int32_t ID = 8;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 71;

    // The type is written with its namespace because the member has the same name. A new event
    // holds no asset, so test it before using Get() or the arrow operator.
    EventAsset<Systems::CardSettings> CardSettings{};
    SimKit::FixedVector3 Position{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CardSettings", &EventApplySpell::CardSettings},
        SimKit::Field{"Position", &EventApplySpell::Position},
    };
};

}  // namespace Halvrek::Systems
