// The bot-AI test nodes, registry and components, compiled once for every bot-AI test (the world is
// in BotAiTestWorld.cpp).
#include "tests/platform/botai/BotAiTestSupport.h"

#include <nlohmann/json.hpp>

#include "platform/botai/AiNodeRegistry.h"
#include "platform/botai/BlackboardInitializer.h"
#include "platform/botai/StateMachineGraph.h"

namespace Halvrek::BotAI::Test {

// Lets a test see what the bot-AI runtime ran: RecordAction and AskedDecision append a code to the
// entity's Trace, and TraceOf copies the codes out in the order they were added. The other nodes
// change something while the graph is running: a blackboard value, a fired event, or the agent or
// entity itself. Registry maps the names used in graph JSON to these node types, and
// TestUpdaterSystem advances each agent by the frame's delta time. Nodes that need a Trace or a
// blackboard do nothing on an entity without one.
std::vector<int32_t> TraceOf(SimKit::Frame& frame, SimKit::EntityHandle e) {
    std::vector<int32_t> out;
    if (const Trace* t = frame.TryGetPointer<Trace>(e))
        for (int32_t c : frame.ResolveList(t->Codes)) out.push_back(c);
    return out;
}

void ClearTrace(SimKit::Frame& frame, SimKit::EntityHandle e) {
    // Empties the list in place and leaves Codes as it is, so later records go on in the same
    // list.
    if (const Trace* t = frame.TryGetPointer<Trace>(e)) frame.ResolveList(t->Codes).Clear();
}

void RecordAction::Update(SimKit::Frame& frame, SimKit::EntityHandle e) const {
    Trace* t = frame.TryGetPointer<Trace>(e);
    if (t == nullptr) return;
    // The list is allocated with the first code, so an entity that recorded nothing has none, and
    // TraceOf must cope with that.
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
    // An entity without a blackboard counts as false.
    return bb != nullptr && bb->Get<bool>(frame, Key);
}

bool AskedDecision::Decide(SimKit::Frame& frame, SimKit::EntityHandle e) const {
    // The question is recorded whatever the answer, so the trace shows which decisions were
    // evaluated and where they fell between the actions.
    RecordAction r;
    r.Code = Code;
    r.Update(frame, e);
    return Answer;
}

const AiNodeRegistry& Registry() {
    // Built once, on the first call; later calls return the same object.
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

}  // namespace Halvrek::BotAI::Test
