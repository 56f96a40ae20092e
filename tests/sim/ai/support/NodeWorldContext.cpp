// The node world's content and simulation context.
#include "platform/botai/AiAgentSystem.h"
#include "platform/simkit/SimulationContext.h"
#include "sim/ai/nodes/BattleAiNodes.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/schema/frame/FrameGlobalsContext.h"
#include "tests/sim/ai/NodeFixture.h"

namespace Halvrek::Systems::Test {

// Loaded on the first call and then shared, so each NodeWorld reads the same database.
std::shared_ptr<const SimKit::AssetDatabase> NodeContent() {
    static std::shared_ptr<const SimKit::AssetDatabase> db = [] {
        std::vector<ContentFile> files = BattleContent::EmbeddedFiles();
        // The two probe cards differ in view radius by the smallest possible step. Fixed point has
        // 65536 raw units to one, so 3 is 196608 and 196609 lies just above it. A test can thus
        // tell a comparison with "less" from one with "less or equal".
        files.push_back({"test/probes.json", R"({ "assets": [
          { "id": 9901, "class": "SquadCardSettings", "path": "test/probe3",
            "data": { "Code": "probe3", "ViewRadius": 3, "DiscomfortRadius": 1, "Attacks": [2001], "MeleeAttack": 2001 } },
          { "id": 9902, "class": "SquadCardSettings", "path": "test/probe3plus",
            "data": { "Code": "probe3plus", "ViewRadius": {"Raw": 196609}, "DiscomfortRadius": 1, "Attacks": [2001], "MeleeAttack": 2001 } } ] })"});
        std::string error;
        auto loaded = BattleContent(&BattleAiNodes::Registry()).Load(files, error);
        EXPECT_NE(loaded, nullptr) << error;
        return loaded;
    }();
    return db;
}

// Registers the components, fills the context and only then builds the frame from it. No tick is
// run, so a test starts with an empty world.
NodeWorld::NodeWorld() {
    RegisterBattleComponents();
    std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
    systems.push_back(std::make_unique<BotAI::AiAgentSystem>());
    systems.push_back(std::make_unique<SquadBlackboardSetterSystem>());
    systems.push_back(std::make_unique<UnitBlackboardSetterSystem>());
    systems.push_back(std::make_unique<BodyBlackboardSetterSystem>());
    SimKit::SimulationConfig sim;
    // 65536 / 15 is 4369.07, cut to 4369, so fifteen ticks add up to 65535 raw units, one short of
    // a full second.
    sim.DeltaTime = FixedPoint::FromRaw(4369);  // 1/15 s
    auto ctx = std::make_shared<SimKit::SimulationContext>(std::move(systems), sim);
    ctx->SetGlobals<FrameGlobals>();
    ctx->SetAssets(NodeContent());
    RuntimeConfig config;
    config.MapSettings = DefaultContent::MapSettings;
    config.Cards = DefaultContent::Cards;
    ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
    frame = std::make_unique<Frame>(ctx);
    // A fixed seed gives each new world the same random sequence.
    Globals(*frame).RngSession = SimKit::FrameRandom::FromSeed(3);
}

}  // namespace Halvrek::Systems::Test
