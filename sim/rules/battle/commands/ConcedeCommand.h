#pragma once
// The sender gives up a running battle; the other player wins.
#include <cstdint>

#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationCommand.h"

namespace Halvrek::Commands {

struct ConcedeCommand : SimKit::SimulationCommandOf<ConcedeCommand> {
    void Execute(SimKit::Frame& frame, int32_t sender) const;
};

}  // namespace Halvrek::Commands
