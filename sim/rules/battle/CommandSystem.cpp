/*
 * Passes the tick's commands to PlayerCommands::Execute one by one, so a later player's command
 * sees the frame as the earlier ones left it; null commands are skipped.
 */
#include "sim/rules/battle/CommandSystem.h"

#include "sim/rules/battle/commands/PlayerCommands.h"

namespace Halvrek::Systems {

void CommandSystem::Update(SimKit::Frame& frame) {
    for (int32_t player = 0; player < frame.PlayerCount(); ++player) {
        const SimKit::SimulationCommand* command = frame.GetPlayerCommand(player);
        if (command == nullptr) continue;
        Commands::PlayerCommands::Execute(*command, frame, player);
    }
}

}  // namespace Halvrek::Systems
