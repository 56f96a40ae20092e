// Costs of the bot-AI runtime per agent and per blackboard access, next to baselines of the same run:
// a bare filter pass over the agents (what any updater pays) and a lookup in a blackboard of one key.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/botai/AgentBlackboard.h"
#include "platform/botai/AiAgentSystem.h"
#include "platform/botai/BehaviourTreeAgent.h"
#include "platform/botai/GoalPlannerAgent.h"
#include "platform/botai/StateMachineAgent.h"
#include "platform/botai/StateMachineGraph.h"
#include "platform/botai/StateMachineRuntime.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/RegisterComponents.h"

namespace {

using namespace Halvrek;
using BotAI::AgentBlackboard;
using BotAI::BlackboardKey;
using SimKit::FixedPoint;

// Holds just its two settings; the running value lives in the entity's blackboard, so one const
// node can serve many agents without mixing their state.
class AddAction final : public BotAI::AiActionNode {
public:
    BlackboardKey Key;
    FixedPoint Amount;
    static constexpr auto Settings() {
        // The quoted names are the ones the graph's "settings" objects use, so renaming one here
        // means changing kGraph too.
        return SimKit::FieldTable{BotAI::AiSetting("Key", &AddAction::Key), BotAI::AiSetting("Amount", &AddAction::Amount)};
    }
    void Update(SimKit::Frame& f, SimKit::EntityHandle e) const override {
        // Reads, adds and writes back under the same key, so a step costs two blackboard accesses.
        // An entity without a blackboard is skipped.
        if (auto* bb = f.TryGetPointer<AgentBlackboard>(e)) bb->Set(f, Key, bb->Get<FixedPoint>(f, Key) + Amount);
    }
};

class AboveDecision final : public BotAI::AiDecisionNode {
public:
    BlackboardKey Key;
    FixedPoint Limit;
    static constexpr auto Settings() {
        return SimKit::FieldTable{BotAI::AiSetting("Key", &AboveDecision::Key),
                                  BotAI::AiSetting("Limit", &AboveDecision::Limit)};
    }
    bool Decide(SimKit::Frame& f, SimKit::EntityHandle e) const override {
        const auto* bb = f.TryGetPointer<AgentBlackboard>(e);
        // The comparison is strict: with Limit 3, a value of 3 gives false and 4 gives true. A
        // missing blackboard also gives false.
        return bb != nullptr && bb->Get<FixedPoint>(f, Key) > Limit;
    }
};

// Stands in for a game's own updater: the runtime is stepped from here, once for each entity the
// filter yields.
class UpdaterSystem final : public SimKit::FilteredSystem<SimKit::Filter<BotAI::StateMachineAgent>> {
public:
    void Update(SimKit::Frame& f, SimKit::Filter<BotAI::StateMachineAgent>& filter) override {
        BotAI::StateMachineRuntime::Update(f, f.DeltaTime(), filter.Entity);
    }
};

class EmptySystem final : public SimKit::FilteredSystem<SimKit::Filter<BotAI::StateMachineAgent>> {
public:
    void Update(SimKit::Frame&, SimKit::Filter<BotAI::StateMachineAgent>& filter) override {
        // Uses the entity so the compiler can't drop the pass as dead work.
        benchmark::DoNotOptimize(filter.Entity);
    }
};

// Two outer states of two inner states each; every step adds to a key and asks two decisions.
constexpr const char* kGraph = R"({"states":[
  {"name":"A","update":[{"type":"Add","settings":{"Key":"T","Amount":0.1}}],
   "transitions":[{"to":"B","when":[{"type":"Above","settings":{"Key":"T","Limit":5}}]}],
   "states":[{"name":"A1","update":[{"type":"Add","settings":{"Key":"U","Amount":1}}],
              "transitions":[{"to":"A2","when":[{"type":"Above","settings":{"Key":"U","Limit":3}}]}]},
             {"name":"A2"}]},
  {"name":"B","update":[{"type":"Add","settings":{"Key":"T","Amount":-0.1}}],
   "transitions":[{"to":"A","when":[{"type":"Above","not":true,"settings":{"Key":"T","Limit":0}}]}],
   "states":[{"name":"B1"},{"name":"B2"}]}]})";

// The frame is built from the context; declared after it, it is also destroyed before it.
struct Setup {
    std::shared_ptr<SimKit::SimulationContext> context;
    std::unique_ptr<SimKit::Frame> frame;
};

// Builds the same agents, graph and blackboards for either flag value. Just the second system
// differs, so the gap between the two runs is the cost of stepping the machines.
Setup Make(int agents, bool runMachines) {
    SimKit::SimLog::SetEnabled(false);
    SimKit::RegisterComponents<SimKit::ComponentTypeList<AgentBlackboard, BotAI::BehaviourTreeAgent,
                                                         BotAI::GoalPlannerAgent, BotAI::StateMachineAgent>>();
    // Built once and shared by later calls. The registered names must match the "type" values in
    // kGraph.
    static const BotAI::AiNodeRegistry registry = [] {
        BotAI::AiNodeRegistry r;
        r.Register<AddAction>("Add");
        r.Register<AboveDecision>("Above");
        return r;
    }();
    auto db = std::make_shared<SimKit::AssetDatabase>();
    std::string error;
    auto graph = BotAI::StateMachineGraph::Load(nlohmann::json::parse(kGraph), registry, error);
    graph->Id = SimKit::SimAssetId(1);
    // Taken before the move below empties graph; Start needs the graph itself later on.
    const BotAI::StateMachineGraph* g = graph.get();
    db->Add(std::move(graph));
    std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
    // Present in both variants, so its cost is part of the baseline as well.
    systems.push_back(std::make_unique<BotAI::AiAgentSystem>());
    if (runMachines) {
        systems.push_back(std::make_unique<UpdaterSystem>());
    } else {
        systems.push_back(std::make_unique<EmptySystem>());
    }
    Setup s;
    s.context = std::make_shared<SimKit::SimulationContext>(std::move(systems));
    s.context->SetAssets(db);
    s.frame = std::make_unique<SimKit::Frame>(s.context);
    for (int i = 0; i < agents; ++i) {
        const SimKit::EntityHandle e = s.frame->Create();
        s.frame->Add<BotAI::StateMachineAgent>(e);
        s.frame->Add<AgentBlackboard>(e);
        BotAI::StateMachineRuntime::Start(*s.frame, e, *g);
        auto* bb = s.frame->GetPointer<AgentBlackboard>(e);
        // Six unrelated keys bring each blackboard to at least eight entries, so T and U are
        // looked up among others.
        for (int k = 0; k < 6; ++k) bb->SetInteger(*s.frame, "Filler" + std::to_string(k), k);
        // T climbs by 0.1 a step in A, passes 5 after about fifty steps, then falls in B until it
        // is no longer above 0, and the cycle repeats.
        bb->SetFixedPoint(*s.frame, "T", FixedPoint::Zero);
        // U passes 3 on its fourth addition, which lets A1 go to A2. Nothing in the graph lowers U
        // again.
        bb->SetFixedPoint(*s.frame, "U", FixedPoint::Zero);
    }
    return s;
}

void BM_FilterPassBaseline(benchmark::State& state) {
    Setup s = Make(static_cast<int>(state.range(0)), false);
    for (auto _ : state) s.frame->Simulate();
    // Counts one item per agent per step, so the rate reads as agents per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FilterPassBaseline)->Arg(1000);

void BM_MachineStep(benchmark::State& state) {
    Setup s = Make(static_cast<int>(state.range(0)), true);
    // The same frame is stepped on and on, so the time averages over both outer states and their
    // transitions.
    for (auto _ : state) s.frame->Simulate();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MachineStep)->Arg(1000);

// Needs keys of at least 1, as the key looked up is numbered keys - 1: "Key0" for 1, "Key15" for
// 16.
void BlackboardGet(benchmark::State& state, int keys) {
    Setup s = Make(0, false);
    const SimKit::EntityHandle e = s.frame->Create();
    s.frame->Add<AgentBlackboard>(e);
    auto* bb = s.frame->GetPointer<AgentBlackboard>(e);
    for (int k = 0; k < keys; ++k) bb->SetFixedPoint(*s.frame, "Key" + std::to_string(k), FixedPoint::FromInt(k));
    // Built outside the loop, so making the key from a string isn't timed.
    const BlackboardKey last("Key" + std::to_string(keys - 1));
    for (auto _ : state) benchmark::DoNotOptimize(bb->Get<FixedPoint>(*s.frame, last));
    state.SetItemsProcessed(state.iterations());
}
void BM_BlackboardGetOneKeyBaseline(benchmark::State& state) { BlackboardGet(state, 1); }
void BM_BlackboardGetLastOf16(benchmark::State& state) { BlackboardGet(state, 16); }
BENCHMARK(BM_BlackboardGetOneKeyBaseline);
BENCHMARK(BM_BlackboardGetLastOf16);

void BM_FrameCopyWith1000Agents(benchmark::State& state) {
    Setup s = Make(1000, true);
    // One step first, so the copied frame is one that has already run.
    s.frame->Simulate();
    for (auto _ : state) {
        // The copy dies at the end of each iteration, so its destruction is timed too. No item
        // count is set: the figure is for a whole frame, not per agent.
        SimKit::Frame copy(*s.frame);
        benchmark::DoNotOptimize(copy.Number());
    }
}
BENCHMARK(BM_FrameCopyWith1000Agents);

}  // namespace
