#pragma once
// Asks for another battle speed.
#include "sim/schema/components/BattleSpeed.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalSetBattleSpeed {
public:
    virtual ~ISignalSetBattleSpeed() = default;
    virtual void SetBattleSpeed(SimKit::Frame& frame, BattleSpeed speed) = 0;
};

}  // namespace Halvrek::Systems
