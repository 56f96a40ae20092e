#pragma once
// Debug tools: stops the computer control of the sender's army in a running battle.
#include <cstdint>

#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationCommand.h"

namespace Halvrek::Commands {

struct DisableBotControlsPlayerCommand : SimKit::SimulationCommandOf<DisableBotControlsPlayerCommand> {
    void Execute(SimKit::Frame& frame, int32_t sender) const;
};

}  // namespace Halvrek::Commands
