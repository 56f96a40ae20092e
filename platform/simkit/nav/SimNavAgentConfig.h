#pragma once
// How a kind of agent walks. File format (numbers are decimal literals, all keys optional):
//
//   {"format": "simkit-navagent", "version": 1,
//    "radius": 0.5, "acceleration": 0, "angularSpeed": 360, "stoppingDistance": 0, "regionMask": 4294967295}
//
// radius: the agent's disc for avoidance; acceleration: units/s^2 toward the wanted velocity, 0 for
// immediate; angularSpeed: degrees per second the agent turns toward its motion (0: the
// navigation never turns it); stoppingDistance: the path ends
// when the agent is this near its end point; regionMask: the mesh regions the agent may walk.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/SimAsset.h"

namespace Halvrek::SimKit {

class SimNavAgentConfig : public AssetBase<SimNavAgentConfig> {
public:
    static constexpr std::string_view ClassName = "SimNavAgentConfig";

    FixedPoint Radius = FixedPoint::FromRaw(32768);
    FixedPoint Acceleration;
    FixedPoint AngularSpeed = FixedPoint::FromInt(360);
    FixedPoint StoppingDistance;
    uint32_t RegionMask = 0xFFFFFFFFu;

    // Fails on a malformed document or a negative radius, acceleration, angular speed or stopping distance.
    [[nodiscard]] static std::optional<SimNavAgentConfig> FromJson(std::string_view text, std::string* error = nullptr);
};

}  // namespace Halvrek::SimKit
