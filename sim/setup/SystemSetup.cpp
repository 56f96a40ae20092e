/*
 * Joins the three runs into one list; each run only appends, so the order of the calls is the
 * order of the list.
 */
#include "sim/setup/SystemSetup.h"

#include "sim/setup/SystemSetupParts.h"

namespace Halvrek::Systems {

// Stops the build when End and the number of SystemIds part ways.
static_assert(SystemSetupParts::End == static_cast<size_t>(BattleSystemCount), "the battle has 120 systems");

std::vector<std::unique_ptr<SimKit::SimulationSystem>> SystemSetup::CreateSystems(
    const RuntimeConfig& /*runtimeConfig*/, const SimKit::SimulationConfig& /*simulationConfig*/) {
    SystemSetupParts::SystemList systems;
    systems.reserve(SystemSetupParts::End);
    SystemSetupParts::Append0To31(systems);
    SystemSetupParts::Append32To75(systems);
    SystemSetupParts::Append76To119(systems);
    return systems;
}

}  // namespace Halvrek::Systems
