#pragma once
// The battle clock: every time stamp of the battle rules, combat, bots and tutorial comes from here.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

class Time {
public:
    [[nodiscard]] static SimKit::FixedPoint GetCurrentTime(const SimKit::Frame& frame) {
        return Globals(frame).BattleController.Time;
    }
};

}  // namespace Halvrek::Systems
