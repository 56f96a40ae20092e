#pragma once
// The battle's system list: 120 systems in their fixed order (tick order = signal order). Every
// battle, mode and tutorial has the same list; mode-specific systems are switched on and off at run
// time.
#include <memory>
#include <vector>

#include "platform/simkit/SimulationConfig.h"
#include "platform/simkit/SimulationSystem.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::Systems {

class SystemSetup {
public:
    // A new list, each system newly made; the arguments are not looked at.
    [[nodiscard]] static std::vector<std::unique_ptr<SimKit::SimulationSystem>> CreateSystems(
        const RuntimeConfig& runtimeConfig, const SimKit::SimulationConfig& simulationConfig);
};

}  // namespace Halvrek::Systems
