#include "platform/botai/StateMachineRuntime.h"

#include "platform/botai/BotAiLog.h"
#include "platform/botai/StateMachineAgent.h"
#include "platform/botai/StateMachineGraph.h"
#include "platform/simkit/Frame.h"

namespace Halvrek::BotAI {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;
using SimKit::SimLog;

namespace {

// What one step expects the agent to look like. A node may change the frame in any way (destroy the
// entity, remove the agent, restart it); after every node call the agent is looked up again and the
// step ends unless it is still the agent this step is running.
struct Step {
    Frame& frame;
    EntityHandle entity;
    SimKit::SimAssetId graphId;
    const StateMachineGraph& graph;
    int32_t leaf;

    [[nodiscard]] StateMachineAgent* Live() const {
        StateMachineAgent* a = frame.TryGetPointer<StateMachineAgent>(entity);
        if (a == nullptr || a->Graph.Id != graphId || !a->Entered || a->CurrentState != leaf) return nullptr;
        return a;
    }

    [[nodiscard]] bool Run(const std::vector<const AiActionNode*>& actions) const {
        for (const AiActionNode* node : actions) {
            node->Update(frame, entity);
            if (Live() == nullptr) return false;
        }
        return true;
    }
};

// The nearest state that has both source and target as proper descendants; -1 for the graph itself.
int32_t Domain(const StateMachineGraph& g, int32_t source, int32_t target) {
    int32_t d = g.State(source).Parent;
    while (d >= 0 && !(d != target && g.Contains(d, target))) d = g.State(d).Parent;
    return d;
}

bool UsableLeaf(const StateMachineGraph& g, int32_t state) {
    return g.IsValidState(state) && g.State(state).InitialChild < 0;
}

}  // namespace

bool StateMachineRuntime::Start(Frame& frame, EntityHandle entity, const StateMachineGraph& graph) {
    StateMachineAgent* agent = frame.TryGetPointer<StateMachineAgent>(entity);
    if (agent == nullptr) {
        SimLog::Error(BotAiLog::Channel, "state machine start on entity {}:{} without a StateMachineAgent", entity.Index,
                      entity.Version);
        return false;
    }
    if (graph.Id.IsNone() || frame.FindAsset<StateMachineGraph>(graph.Id) != &graph) {
        SimLog::Error(BotAiLog::Channel, "state machine start with graph '{}' (id {}), which is not in the frame's assets",
                      graph.Path, graph.Id.Value);
        return false;
    }
    const int32_t leaf = graph.InitialLeaf(graph.InitialState());
    if (!UsableLeaf(graph, leaf)) return false;
    *agent = StateMachineAgent{};
    agent->Graph.Id = graph.Id;
    agent->CurrentState = leaf;
    return true;
}

bool StateMachineRuntime::Start(Frame& frame, EntityHandle entity, AssetRefStateMachineGraph graph) {
    const StateMachineGraph* g = frame.FindAsset<StateMachineGraph>(graph.Id);
    if (g == nullptr) {
        if (graph.Id.IsNone())
            SimLog::Error(BotAiLog::Channel, "state machine start on entity {}:{} without a graph", entity.Index,
                          entity.Version);
        return false;
    }
    return Start(frame, entity, *g);
}

void StateMachineRuntime::Update(Frame& frame, FixedPoint deltaTime, EntityHandle entity) {
    StateMachineAgent* agent = frame.TryGetPointer<StateMachineAgent>(entity);
    if (agent == nullptr || !agent->HasMachine()) return;
    const StateMachineGraph* graph = frame.FindAsset<StateMachineGraph>(agent->Graph.Id);
    if (graph == nullptr) {
        // The lookup has logged why; stopping the machine keeps that to one line instead of one per tick.
        *agent = StateMachineAgent{};
        return;
    }
    if (!UsableLeaf(*graph, agent->CurrentState)) {
        SimLog::Error(BotAiLog::Channel, "entity {}:{}: state {} is not a leaf of graph '{}'; the machine is stopped",
                      entity.Index, entity.Version, agent->CurrentState, graph->Path);
        *agent = StateMachineAgent{};
        return;
    }

    Step step{frame, entity, agent->Graph.Id, *graph, agent->CurrentState};
    int32_t path[StateMachineGraph::MaxDepth];

    // 1. Entering the initial states, outer first.
    if (!agent->Entered) {
        agent->Entered = true;
        const int32_t n = graph->PathTo(step.leaf, path);
        for (int32_t i = 0; i < n; ++i)
            if (!step.Run(graph->State(path[i]).OnEnter)) return;
        agent = step.Live();
        if (agent == nullptr) return;
    }

    // 2. Transitions: outer states first, each state's in file order; the first that holds fires.
    const uint64_t pending = agent->PendingEvents;
    agent->PendingEvents = 0;
    const StateMachineTransition* fired = nullptr;
    int32_t source = -1;
    {
        const int32_t n = graph->PathTo(step.leaf, path);
        for (int32_t i = 0; i < n && fired == nullptr; ++i) {
            for (const StateMachineTransition& t : graph->State(path[i]).Transitions) {
                if (t.Event >= 0 && (pending & (uint64_t{1} << t.Event)) == 0) continue;
                bool holds = true;
                for (const StateMachineCondition& c : t.Conditions) {
                    const bool answer = c.Decision->Decide(frame, entity);
                    if (step.Live() == nullptr) return;
                    if (answer == c.Negate) {
                        holds = false;
                        break;
                    }
                }
                if (holds) {
                    fired = &t;
                    source = path[i];
                    break;
                }
            }
        }
    }

    // 3. Firing: exit up to the domain (inner first), enter down to the target's initial leaf (outer first).
    if (fired != nullptr) {
        const int32_t domain = Domain(*graph, source, fired->Target);
        const int32_t oldLeaf = step.leaf;
        const int32_t newLeaf = graph->InitialLeaf(fired->Target);
        agent = step.Live();
        if (agent == nullptr) return;
        agent->CurrentState = newLeaf;
        agent->TimeInState = FixedPoint::Zero;
        step.leaf = newLeaf;
        for (int32_t s = oldLeaf; s != domain; s = graph->State(s).Parent)
            if (!step.Run(graph->State(s).OnExit)) return;
        const int32_t n = graph->PathTo(newLeaf, path);
        const int32_t first = domain < 0 ? 0 : graph->State(domain).Depth + 1;
        for (int32_t i = first; i < n; ++i)
            if (!step.Run(graph->State(path[i]).OnEnter)) return;
    }

    // 4. Update actions of the active states, outer first.
    const int32_t n = graph->PathTo(step.leaf, path);
    for (int32_t i = 0; i < n; ++i)
        if (!step.Run(graph->State(path[i]).OnUpdate)) return;

    agent = step.Live();
    if (agent != nullptr) agent->TimeInState += deltaTime;
}

void StateMachineRuntime::TriggerEvent(Frame& frame, EntityHandle entity, std::string_view eventName) {
    StateMachineAgent* agent = frame.TryGetPointer<StateMachineAgent>(entity);
    if (agent == nullptr || !agent->HasMachine()) return;
    const StateMachineGraph* graph = frame.FindAsset<StateMachineGraph>(agent->Graph.Id);
    if (graph == nullptr) return;
    const int32_t e = graph->FindEvent(eventName);
    if (e < 0) return;
    agent->PendingEvents |= uint64_t{1} << e;
}

}  // namespace Halvrek::BotAI
