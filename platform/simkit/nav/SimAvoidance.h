#pragma once
// Local avoidance of an entity with a transform (see NavAvoidance.h for the rule): its disc, its
// priority (0..99, the higher keeps its course), its own layer (0..31) and the mask of layers it
// steers around (0: none). An entity with avoidance but no active path agent is an obstacle.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"

namespace Halvrek::SimKit {

struct SimAvoidance {
    static constexpr std::string_view TypeName = "SimAvoidance";
    static constexpr int32_t MaxPriority = 99;

    int32_t Priority = 0;
    int32_t Layer = 0;
    int32_t Mask = 0;  // bit n: avoid agents of layer n
    FixedPoint Radius = FixedPoint::FromRaw(32768);

    // Priorities outside 0..99 (from data) are kept within it.
    void SetPriority(int32_t priority) { Priority = priority < 0 ? 0 : (priority > MaxPriority ? MaxPriority : priority); }

    static constexpr auto Fields = FieldTable{Field{"Priority", &SimAvoidance::Priority}, Field{"Layer", &SimAvoidance::Layer},
                                              Field{"Mask", &SimAvoidance::Mask}, Field{"Radius", &SimAvoidance::Radius}};
};

}  // namespace Halvrek::SimKit
