#pragma once
// A player hands the army to the computer (true) or takes it back.
#include <cstdint>
#include "platform/simkit/FrameBool.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalActivateArmyBotControl {
public:
    virtual ~ISignalActivateArmyBotControl() = default;
    virtual void ActivateArmyBotControl(SimKit::Frame& frame, int32_t playerIndex,
                                        SimKit::FrameBool status) = 0;
};

}  // namespace Halvrek::Systems
