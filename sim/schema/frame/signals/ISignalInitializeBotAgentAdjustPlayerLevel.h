#pragma once
// The computer plays this player's army at player 0's bot level.
#include <cstdint>

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalInitializeBotAgentAdjustPlayerLevel {
public:
    virtual ~ISignalInitializeBotAgentAdjustPlayerLevel() = default;
    virtual void InitializeBotAgentAdjustPlayerLevel(SimKit::Frame& frame, int32_t playerIndex) = 0;
};

}  // namespace Halvrek::Systems
