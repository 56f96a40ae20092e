#pragma once
// The battle's single end point: a mode, a command or the ready time-out decided the result.
#include "sim/schema/components/BattleResultInfo.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalOnBattleEnded {
public:
    virtual ~ISignalOnBattleEnded() = default;
    virtual void OnBattleEnded(SimKit::Frame& frame, BattleResultInfo result) = 0;
};

}  // namespace Halvrek::Systems
