#pragma once
// The moving part of a navigation agent: the speed it may reach and the velocity it has on the
// ground plane (Velocity.Y stands for the world Z), written by SimNavigationSystem every tick.
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector2.h"

namespace Halvrek::SimKit {

struct SimSteering {
    static constexpr std::string_view TypeName = "SimSteering";

    FixedPoint MaxSpeed;
    FixedVector2 Velocity;

    static constexpr auto Fields = FieldTable{Field{"MaxSpeed", &SimSteering::MaxSpeed}, Field{"Velocity", &SimSteering::Velocity}};
};

}  // namespace Halvrek::SimKit
