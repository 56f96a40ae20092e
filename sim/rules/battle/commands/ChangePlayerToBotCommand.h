#pragma once
// Development only: the computer takes over the sender's army. Does nothing outside a development
// build, with two or more players, or for another player than the sender.
#include <cstdint>
#include <tuple>

#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationCommand.h"

namespace Halvrek::Commands {

struct ChangePlayerToBotCommand : SimKit::SimulationCommandOf<ChangePlayerToBotCommand> {
    int32_t playerToChange = 0;

    static constexpr auto Fields = SimKit::FieldTable{&ChangePlayerToBotCommand::playerToChange};

    void Execute(SimKit::Frame& frame, int32_t sender) const;
    // The command's rule; developmentCommands: whether development commands act on this frame.
    void Apply(SimKit::Frame& frame, int32_t sender, bool developmentCommands) const;
};

}  // namespace Halvrek::Commands
