#include "sim/setup/CommandSetup.h"

namespace Halvrek::Systems {

std::vector<CommandSetup::CommandFactory> CommandSetup::CreateCommands(const RuntimeConfig& /*runtimeConfig*/,
                                                                       const SimKit::SimulationConfig& /*simulationConfig*/) {
    return {};
}

}  // namespace Halvrek::Systems
