#pragma once
// A tap that may complete the current tutorial step.
#include <cstdint>

#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationCommand.h"

namespace Halvrek::Commands {

struct TapTutorialStepCommand : SimKit::SimulationCommandOf<TapTutorialStepCommand> {
    void Execute(SimKit::Frame& frame, int32_t sender) const;
};

}  // namespace Halvrek::Commands
