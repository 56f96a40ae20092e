/*
 * Holds the two ends of a single jump and the card settings it belongs to, so a chain of three
 * jumps takes three events.
 */
#pragma once
// One jump of a chain lightning. Raised on verified frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/SimEvent.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/frame/events/EventAsset.h"

namespace Halvrek::Systems {

struct EventShowChainLightingEffectSpell : SimKit::SimEventOf<EventShowChainLightingEffectSpell> {
    static constexpr int32_t ID = 9;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 73;

    // The member has the same name as its type, so the type is written with Systems:: in front;
    // the bare name would change meaning inside the struct.
    EventAsset<Systems::CardSettings> CardSettings{};
    SimKit::FixedVector3 StartPosition{};
    SimKit::FixedVector3 EndPosition{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CardSettings", &EventShowChainLightingEffectSpell::CardSettings},
        SimKit::Field{"StartPosition", &EventShowChainLightingEffectSpell::StartPosition},
        SimKit::Field{"EndPosition", &EventShowChainLightingEffectSpell::EndPosition},
    };
};

}  // namespace Halvrek::Systems
