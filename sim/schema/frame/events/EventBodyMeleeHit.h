/*
 * Names the two entities of a hit by handle and carries no damage amount or position.
 */
#pragma once
// A melee hit. Raised on all frames, predicted ones too.
#include <cstdint>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventBodyMeleeHit : SimKit::SimEventOf<EventBodyMeleeHit> {
    static constexpr int32_t ID = 11;
    // Synced is left out on purpose of the lookup: IsRaisedOnPredictedFrames(11) finds no such
    // flag and returns true.
    static constexpr SimKit::SimEventFlags Flags =
        SimKit::SimEventFlags::Server | SimKit::SimEventFlags::Client;
    static constexpr int32_t HashSeed = 83;

    SimKit::EntityHandle Source{};
    SimKit::EntityHandle Target{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Source", &EventBodyMeleeHit::Source},
        SimKit::Field{"Target", &EventBodyMeleeHit::Target},
    };
};

}  // namespace Halvrek::Systems
