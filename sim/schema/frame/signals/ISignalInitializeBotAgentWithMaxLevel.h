#pragma once
// The computer takes over this player's army at the auto-battle level.
#include <cstdint>

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalInitializeBotAgentWithMaxLevel {
public:
    virtual ~ISignalInitializeBotAgentWithMaxLevel() = default;
    virtual void InitializeBotAgentWithMaxLevel(SimKit::Frame& frame, int32_t playerIndex) = 0;
};

}  // namespace Halvrek::Systems
