#pragma once
// The state machines of commanders, squads, units and towers: for each kind the graph a new entity
// runs and the initializer of its blackboard. Named by RuntimeConfig.AiSettings.
#include <string_view>
#include <tuple>

#include "platform/botai/AssetRefStateMachineGraph.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/SimAsset.h"

namespace Halvrek::Systems {

class AISettings : public SimKit::AssetBase<AISettings> {
public:
    static constexpr std::string_view ClassName = "AISettings";

    struct HFSMAssets {
        BotAI::AssetRefStateMachineGraph Root;
        BotAI::AssetRefBlackboardInitializer Initializer;
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"Root", &HFSMAssets::Root},
            SimKit::Field{"Initializer", &HFSMAssets::Initializer},
        };
    };

    HFSMAssets CommanderAssets;
    HFSMAssets SquadAssets;
    HFSMAssets UnitAssets;
    HFSMAssets TowerAssets;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CommanderAssets", &AISettings::CommanderAssets},
        SimKit::Field{"SquadAssets", &AISettings::SquadAssets},
        SimKit::Field{"UnitAssets", &AISettings::UnitAssets},
        SimKit::Field{"TowerAssets", &AISettings::TowerAssets},
    };
};

}  // namespace Halvrek::Systems
