#pragma once
// The battle as the kit's session runs it: the context built from the start data's bytes (the 120
// systems, the frame globals, the assets, the decoded runtime configuration), the 12 player commands,
// the reader of a participant's runtime-player bytes and the OnPlayerDataSet signal.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/SimulationConfig.h"
#include "platform/simkit/SimulationContext.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::Systems {

class BattleSession {
public:
    // Everything a participant hands to SimulationSession::Start. The context reads the bytes again
    // (the simulation always starts from start data that has been through its byte form); bytes that
    // do not read give no context, and the session does not start.
    [[nodiscard]] static SimKit::SessionGame CreateGame(std::vector<uint8_t> runtimeConfig,
                                                        std::shared_ptr<const SimKit::AssetDatabase> assets,
                                                        const SimKit::SimulationConfig& simulationConfig);

    // The battle's context for a decoded configuration: systems, globals (random seed and map from
    // the configuration), assets and the configuration itself.
    [[nodiscard]] static std::shared_ptr<SimKit::SimulationContext> CreateContext(
        const RuntimeConfig& config, std::shared_ptr<const SimKit::AssetDatabase> assets,
        const SimKit::SimulationConfig& simulationConfig);
};

}  // namespace Halvrek::Systems
