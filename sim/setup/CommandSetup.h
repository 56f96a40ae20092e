#pragma once
// Extra command factories of the battle beyond the player commands: none. The player commands are
// registered on their own, in their fixed order.
#include <memory>
#include <vector>

#include "platform/simkit/SimulationConfig.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::SimKit {
class SimulationCommand;
}

namespace Halvrek::Systems {

class CommandSetup {
public:
    using CommandFactory = std::unique_ptr<SimKit::SimulationCommand> (*)();

    [[nodiscard]] static std::vector<CommandFactory> CreateCommands(const RuntimeConfig& runtimeConfig,
                                                                    const SimKit::SimulationConfig& simulationConfig);
};

}  // namespace Halvrek::Systems
