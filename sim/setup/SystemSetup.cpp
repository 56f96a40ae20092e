#include "sim/setup/SystemSetup.h"

#include "sim/setup/SystemSetupParts.h"

namespace Halvrek::Systems {

static_assert(SystemSetupParts::End == static_cast<size_t>(BattleSystemCount), "the battle has 120 systems");

std::vector<std::unique_ptr<SimKit::SimulationSystem>> SystemSetup::CreateSystems(
    const RuntimeConfig& /*runtimeConfig*/, const SimKit::SimulationConfig& /*simulationConfig*/) {
    SystemSetupParts::SystemList systems;
    systems.reserve(SystemSetupParts::End);
    SystemSetupParts::AppendPart1(systems);
    SystemSetupParts::AppendPart2(systems);
    SystemSetupParts::AppendPart3(systems);
    return systems;
}

}  // namespace Halvrek::Systems
