#pragma once
// Development only: ends a running battle at once (LocalIdWinner 0: the sender wins, 1: the other
// player, else a draw). Does nothing outside a development build or with two or more players.
#include <cstdint>
#include <tuple>

#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationCommand.h"

namespace Halvrek::Commands {

struct CheatEndBattleCommand : SimKit::SimulationCommandOf<CheatEndBattleCommand> {
    int32_t LocalIdWinner = 0;

    static constexpr auto Fields = SimKit::FieldTable{&CheatEndBattleCommand::LocalIdWinner};

    void Execute(SimKit::Frame& frame, int32_t sender) const;
    // The command's rule; developmentCommands: whether development commands act on this frame.
    void Apply(SimKit::Frame& frame, int32_t sender, bool developmentCommands) const;
};

}  // namespace Halvrek::Commands
