/*
 * Registers the player commands in the order of their type list and supplies no further factories.
 */
#include "sim/setup/CommandSetup.h"

#include <tuple>
#include <utility>

#include "sim/rules/battle/commands/PlayerCommands.h"

namespace Halvrek::Systems {

std::vector<CommandSetup::CommandFactory> CommandSetup::CreateCommands(
    const RuntimeConfig& /*runtimeConfig*/, const SimKit::SimulationConfig& /*simulationConfig*/) {
    return {};
}

int32_t CommandSetup::RegisterPlayerCommands(SimKit::CommandRegistry& registry) {
    int32_t first = 0;
    // The comma fold runs from left to right, so the order of the tuple decides the order of
    // registration; only index 0 stores its id in first.
    [&]<size_t... I>(std::index_sequence<I...>) {
        ((I == 0 ? first = registry.Register<std::tuple_element_t<I, Commands::PlayerCommandTypes>>()
                 : registry.Register<std::tuple_element_t<I, Commands::PlayerCommandTypes>>()),
         ...);
    }
    (std::make_index_sequence<Commands::PlayerCommandCount>{});
    return first;
}

}  // namespace Halvrek::Systems
