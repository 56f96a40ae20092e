#pragma once
// The client has loaded the battle scene and both decks.
#include <cstdint>

#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationCommand.h"

namespace Halvrek::Commands {

struct ClientReadyCommand : SimKit::SimulationCommandOf<ClientReadyCommand> {
    void Execute(SimKit::Frame& frame, int32_t sender) const;
};

}  // namespace Halvrek::Commands
