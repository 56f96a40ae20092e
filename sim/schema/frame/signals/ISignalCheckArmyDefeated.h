#pragma once
// Asks whether a player's army is defeated, with a delay.
#include <cstdint>
#include "platform/simkit/FixedPoint.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalCheckArmyDefeated {
public:
    virtual ~ISignalCheckArmyDefeated() = default;
    virtual void CheckArmyDefeated(SimKit::Frame& frame, int32_t playerIndex,
                                   SimKit::FixedPoint delayDefeated) = 0;
};

}  // namespace Halvrek::Systems
