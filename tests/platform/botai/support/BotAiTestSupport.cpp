// The bot-AI test nodes, registry and world, compiled once for every bot-AI test.
#include "tests/platform/botai/BotAiTestSupport.h"

#include <nlohmann/json.hpp>

#include "platform/botai/AiNodeRegistry.h"
#include "platform/botai/BlackboardInitializer.h"
#include "platform/botai/StateMachineGraph.h"

namespace Halvrek::BotAI::Test {

std::vector<int32_t> TraceOf(SimKit::Frame& frame, SimKit::EntityHandle e) {
    std::vector<int32_t> out;
    if (const Trace* t = frame.TryGetPointer<Trace>(e))
        for (int32_t c : frame.ResolveList(t->Codes)) out.push_back(c);
    return out;
}

void ClearTrace(SimKit::Frame& frame, SimKit::EntityHandle e) {
    if (const Trace* t = frame.TryGetPointer<Trace>(e)) frame.ResolveList(t->Codes).Clear();
}

void RecordAction::Update(SimKit::Frame& frame, SimKit::EntityHandle e) const {
    Trace* t = frame.TryGetPointer<Trace>(e);
    if (t == nullptr) return;
    if (t->Codes.IsNone()) t->Codes = frame.AllocateList<int32_t>(8).Ptr();
    frame.ResolveList(t->Codes).Add(Code);
}

void SetBoolAction::Update(SimKit::Frame& frame, SimKit::EntityHandle e) const {
    if (auto* bb = frame.TryGetPointer<AgentBlackboard>(e)) bb->Set(frame, Key, Value);
}

void AddFixedPointAction::Update(SimKit::Frame& frame, SimKit::EntityHandle e) const {
    if (auto* bb = frame.TryGetPointer<AgentBlackboard>(e))
        bb->Set(frame, Key, bb->Get<SimKit::FixedPoint>(frame, Key) + Amount);
}

void FireStopAction::Update(SimKit::Frame& frame, SimKit::EntityHandle e) const {
    StateMachineRuntime::TriggerEvent(frame, e, "Stop");
}

void DestroySelfAction::Update(SimKit::Frame& frame, SimKit::EntityHandle e) const { frame.Destroy(e); }

void RemoveAgentAction::Update(SimKit::Frame& frame, SimKit::EntityHandle e) const { frame.Remove<StateMachineAgent>(e); }

bool IsTrueDecision::Decide(SimKit::Frame& frame, SimKit::EntityHandle e) const {
    const auto* bb = frame.TryGetPointer<AgentBlackboard>(e);
    return bb != nullptr && bb->Get<bool>(frame, Key);
}

bool AskedDecision::Decide(SimKit::Frame& frame, SimKit::EntityHandle e) const {
    RecordAction r;
    r.Code = Code;
    r.Update(frame, e);
    return Answer;
}

const AiNodeRegistry& Registry() {
    static const AiNodeRegistry registry = [] {
        AiNodeRegistry r;
        r.Register<RecordAction>("RecordAction");
        r.Register<SetBoolAction>("SetBoolAction");
        r.Register<AddFixedPointAction>("AddFixedPointAction");
        r.Register<FireStopAction>("FireStopAction");
        r.Register<DestroySelfAction>("DestroySelfAction");
        r.Register<RemoveAgentAction>("RemoveAgentAction");
        r.Register<IsTrueDecision>("IsTrueDecision");
        r.Register<AskedDecision>("AskedDecision");
        return r;
    }();
    return registry;
}

void TestUpdaterSystem::Update(SimKit::Frame& frame, SimKit::Filter<StateMachineAgent>& f) {
    StateMachineRuntime::Update(frame, frame.DeltaTime(), f.Entity);
}

void RegisterTestComponents() {
    SimKit::RegisterComponents<
        SimKit::ComponentTypeList<AgentBlackboard, BehaviourTreeAgent, GoalPlannerAgent, StateMachineAgent, Trace>>();
}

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
    if (i == nullptr) return nullptr;
    i->Id = SimKit::SimAssetId(id);
    const BlackboardInitializer* raw = i.get();
    EXPECT_TRUE(assets->Add(std::move(i)));
    return raw;
}
std::unique_ptr<SimKit::Frame> World::MakeFrame() {
    RegisterTestComponents();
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
    if (init != nullptr) frame.GetPointer<AgentBlackboard>(e)->Apply(frame, *init);
    return e;
}

}  // namespace Halvrek::BotAI::Test
