#pragma once
// The computer stops playing this player's army.
#include <cstdint>

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalRemoveBotAgent {
public:
    virtual ~ISignalRemoveBotAgent() = default;
    virtual void RemoveBotAgent(SimKit::Frame& frame, int32_t playerIndex) = 0;
};

}  // namespace Halvrek::Systems
