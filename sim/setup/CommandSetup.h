#pragma once
// Extra command factories of the battle beyond the player commands: none. The player commands are
// registered on their own, in their fixed order.
#include <memory>
#include <vector>

#include "platform/simkit/CommandRegistry.h"
#include "platform/simkit/SimulationConfig.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::Systems {

class CommandSetup {
public:
    using CommandFactory = SimKit::CommandRegistry::Factory;

    [[nodiscard]] static std::vector<CommandFactory> CreateCommands(
        const RuntimeConfig& runtimeConfig, const SimKit::SimulationConfig& simulationConfig);

    // Registers the 12 player commands after the kit's own, in their fixed order; every participant
    // calls this once on its session's registry. Returns the id of the first (ApplyCardCommand).
    static int32_t RegisterPlayerCommands(SimKit::CommandRegistry& registry);
};

}  // namespace Halvrek::Systems
