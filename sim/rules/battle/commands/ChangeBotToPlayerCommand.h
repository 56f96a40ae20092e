#pragma once
// Development only: the sender gets the army back from the computer. Does nothing outside a
// development build, with two or more players, or for another player than the sender.
#include <cstdint>
#include <tuple>

#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationCommand.h"

namespace Halvrek::Commands {

struct ChangeBotToPlayerCommand : SimKit::SimulationCommandOf<ChangeBotToPlayerCommand> {
    int32_t playerIndex = 0;

    static constexpr auto Fields = SimKit::FieldTable{&ChangeBotToPlayerCommand::playerIndex};

    void Execute(SimKit::Frame& frame, int32_t sender) const;
    // The command's rule; developmentCommands: whether development commands act on this frame.
    void Apply(SimKit::Frame& frame, int32_t sender, bool developmentCommands) const;
};

}  // namespace Halvrek::Commands
