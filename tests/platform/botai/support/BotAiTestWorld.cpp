// The bot-AI test world (graphs and initializers read from JSON, the frame, spawned agents), compiled
// once for every bot-AI test; the nodes and the registry are in BotAiTestSupport.cpp.
#include "tests/platform/botai/BotAiTestSupport.h"

#include <nlohmann/json.hpp>

#include "platform/botai/BlackboardInitializer.h"
#include "platform/botai/StateMachineGraph.h"

namespace Halvrek::BotAI::Test {

// Builds the world a bot-AI test runs in: JSON becomes graphs and initializers owned by the asset
// store, and frames share one simulation context that reads from that store. A test adds its
// assets, makes a frame and then spawns agents, which start on a graph at once. Bad JSON content
// or a refused asset is reported as a test failure with the loader's error text.
const StateMachineGraph* World::AddGraph(int64_t id, const char* json) {
    std::string error;
    std::unique_ptr<StateMachineGraph> g = StateMachineGraph::Load(nlohmann::json::parse(json), Registry(), error);
    EXPECT_NE(g, nullptr) << error;
    if (g == nullptr) return nullptr;
    g->Id = SimKit::SimAssetId(id);
    g->Path = "test/graph" + std::to_string(id);
    const StateMachineGraph* raw = g.get();
    EXPECT_TRUE(assets->Add(std::move(g)));
    return raw;
}
const BlackboardInitializer* World::AddInitializer(int64_t id, const char* json) {
    std::string error;
    std::unique_ptr<BlackboardInitializer> i = BlackboardInitializer::Load(nlohmann::json::parse(json), error);
    EXPECT_NE(i, nullptr) << error;
    // EXPECT_NE records the failure but does not leave the function, so null has to be handled
    // here before the id is set.
    if (i == nullptr) return nullptr;
    i->Id = SimKit::SimAssetId(id);
    // Taken before the move, after which i is empty; the pointer is good for as long as the asset
    // store keeps the object.
    const BlackboardInitializer* raw = i.get();
    EXPECT_TRUE(assets->Add(std::move(i)));
    return raw;
}
std::unique_ptr<SimKit::Frame> World::MakeFrame() {
    RegisterTestComponents();
    // The context is built for the first frame only, so further frames of this world share its
    // systems and assets.
    if (context == nullptr) {
        std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
        systems.push_back(std::make_unique<AiAgentSystem>());
        systems.push_back(std::make_unique<AiDebuggerSystem>());
        systems.push_back(std::make_unique<TestUpdaterSystem>());
        context = std::make_shared<SimKit::SimulationContext>(std::move(systems));
        context->SetAssets(assets);
    }
    return std::make_unique<SimKit::Frame>(context);
}

SimKit::EntityHandle Spawn(SimKit::Frame& frame, const StateMachineGraph& graph,
                                  const BlackboardInitializer* init) {
    const SimKit::EntityHandle e = frame.Create();
    frame.Add<Trace>(e);
    frame.Add<StateMachineAgent>(e);
    frame.Add<AgentBlackboard>(e);
    EXPECT_TRUE(StateMachineRuntime::Start(frame, e, graph));
    // Applied after Start, so whatever the graph does while starting runs before the initializer's
    // values are in the blackboard.
    if (init != nullptr) frame.GetPointer<AgentBlackboard>(e)->Apply(frame, *init);
    return e;
}

}  // namespace Halvrek::BotAI::Test
