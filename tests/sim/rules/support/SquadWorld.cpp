// The squad fixture's frame: the squad systems in list order and the signal recorder.
#include "tests/sim/rules/squads/SquadFixture.h"

#include "tests/sim/rules/RulesFixture.h"

#include "platform/botai/AiAgentSystem.h"
#include "platform/botai/StateMachineAgent.h"
#include "platform/simkit/SimulationContext.h"
#include "sim/rules/armies/ArmySpawnSystem.h"
#include "sim/rules/armies/CardEfficiencySystem.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/rules/squads/CommanderHFSMUpdaterSystem.h"
#include "sim/rules/squads/CommanderSystem.h"
#include "sim/rules/squads/HFSMInitializerSystem.h"
#include "sim/rules/squads/SquadBlackboardSetterSystem.h"
#include "sim/rules/squads/SquadDeathSystem.h"
#include "sim/rules/squads/SquadHFSMUpdaterSystem.h"
#include "sim/rules/squads/SquadSystem.h"
#include "sim/rules/squads/TowerHFSMUpdaterSystem.h"
#include "sim/rules/squads/TroopHidingSystem.h"
#include "sim/rules/squads/TroopMemorySystem.h"
#include "sim/rules/squads/TroopPositionSystem.h"
#include "sim/rules/squads/UnitHFSMUpdaterSystem.h"

namespace Halvrek::Systems::Test {

// Loads the content and points the config at the default cards, map, prototypes and win-points
// battle.
SquadWorld::SquadWorld(bool withAi) {
    RegisterBattleComponents();
    db = LoadContentWithTestAi();
    config.Cards = DefaultContent::Cards;
    config.MapSettings = DefaultContent::MapSettings;
    config.BattleSettings = DefaultContent::BattleSettingsFor(BattleMode::WinPoints);
    config.PrototypeAssetRefs = DefaultContent::Prototypes;
    // Without AI the config keeps its default AiSettings, although the test AI assets are in the
    // database either way.
    if (withAi) config.AiSettings = SimKit::SimAssetId{TestAiSettingsId};
}

// Each call gives an independent frame with its own system objects, while the database and config
// come from this world.
std::unique_ptr<SimKit::Frame> SquadWorld::Make() {
    std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
    // The order of this list is the order in which the systems run, so moving an entry changes
    // what later systems see within the same tick. Troop positions, for example, are updated after
    // SquadSystem and before the memory, death and hiding systems.
    systems.push_back(std::make_unique<BotAI::AiAgentSystem>());
    systems.push_back(std::make_unique<ArmySpawnSystem>());
    systems.push_back(std::make_unique<HFSMInitializerSystem>());
    systems.push_back(std::make_unique<TowerHFSMUpdaterSystem>());
    systems.push_back(std::make_unique<CommanderHFSMUpdaterSystem>());
    systems.push_back(std::make_unique<SquadHFSMUpdaterSystem>());
    systems.push_back(std::make_unique<UnitHFSMUpdaterSystem>());
    systems.push_back(std::make_unique<SquadSystem>());
    systems.push_back(std::make_unique<SquadBlackboardSetterSystem>());
    systems.push_back(std::make_unique<TroopPositionSystem>());
    systems.push_back(std::make_unique<TroopMemorySystem>());
    systems.push_back(std::make_unique<SquadDeathSystem>());
    systems.push_back(std::make_unique<CommanderSystem>());
    systems.push_back(std::make_unique<CardEfficiencySystem>());
    systems.push_back(std::make_unique<TroopHidingSystem>());
    auto recorder = std::make_unique<SquadSignalRecorder>();
    // The recorder writes through a plain pointer into this object, so the SquadWorld must outlive
    // the frame, and several frames of one world record into the same place.
    recorder->seen = &seen;
    systems.push_back(std::move(recorder));
    auto frame = std::make_unique<SimKit::Frame>(SystemsContext(std::move(systems), db, config));
    // A fixed seed repeats the same random draws on each run, which exact expectations depend on.
    Globals(*frame).RngSession = SimKit::FrameRandom::FromSeed(5);
    return frame;
}

// Calls the spawn function directly with a hand card made on the spot, so no card has to be drawn
// or played first. The squad and its units can be read from the returned entity straight away,
// without a tick.
SimKit::EntityHandle SquadWorld::Spawn(SimKit::Frame& frame, int32_t player, int64_t card, SimKit::FixedVector3 position,
                                      int32_t grade) {
    HandCard hand;
    hand.Card = AssetRefCardSettings{SimKit::SimAssetId{card}};
    hand.CardGrade = grade;
    return ArmySpawnSystem::SpawnSquad(frame, player, hand, position, SimKit::FixedQuaternion::Identity, false,
                                       SimKit::FixedVector3{}, SimKit::EntityHandle{});
}

// Events are cleared after each step so they do not pile up over long runs; a test therefore finds
// none in the list after Tick. A count of zero or less does nothing.
void SquadWorld::Tick(SimKit::Frame& frame, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        frame.Simulate();
        frame.EventList().Clear();
    }
}

}  // namespace Halvrek::Systems::Test
