#pragma once
// A small battle-like set-up for the runtime tests: the four bot-AI components plus a Trace component
// whose frame-heap list records which action ran, a few test nodes, and a system list with the
// runtime's two systems and an updater that steps every machine each tick.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/botai/AgentBlackboard.h"
#include "platform/botai/AiAgentSystem.h"
#include "platform/botai/AiDebuggerSystem.h"
#include "platform/botai/BehaviourTreeAgent.h"
#include "platform/botai/BlackboardInitializer.h"
#include "platform/botai/GoalPlannerAgent.h"
#include "platform/botai/StateMachineAgent.h"
#include "platform/botai/StateMachineGraph.h"
#include "platform/botai/StateMachineRuntime.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/RegisterComponents.h"

namespace Halvrek::BotAI::Test {

struct Trace {
    SimKit::FrameListPtr<int32_t> Codes;
    static constexpr std::string_view TypeName = "Trace";
    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Codes", &Trace::Codes}};
};

inline std::vector<int32_t> TraceOf(SimKit::Frame& frame, SimKit::EntityHandle e) {
    std::vector<int32_t> out;
    if (const Trace* t = frame.TryGetPointer<Trace>(e))
        for (int32_t c : frame.ResolveList(t->Codes)) out.push_back(c);
    return out;
}

inline void ClearTrace(SimKit::Frame& frame, SimKit::EntityHandle e) {
    if (const Trace* t = frame.TryGetPointer<Trace>(e)) frame.ResolveList(t->Codes).Clear();
}

// Appends Code to the entity's trace.
class RecordAction final : public AiActionNode {
public:
    int32_t Code = 0;
    static constexpr auto Settings() { return SimKit::FieldTable{AiSetting("Code", &RecordAction::Code)}; }
    void Update(SimKit::Frame& frame, SimKit::EntityHandle e) const override {
        Trace* t = frame.TryGetPointer<Trace>(e);
        if (t == nullptr) return;
        if (t->Codes.IsNone()) t->Codes = frame.AllocateList<int32_t>(8).Ptr();
        frame.ResolveList(t->Codes).Add(Code);
    }
};

class SetBoolAction final : public AiActionNode {
public:
    BlackboardKey Key;
    bool Value = false;
    static constexpr auto Settings() {
        return SimKit::FieldTable{AiSetting("Key", &SetBoolAction::Key), AiSetting("Value", &SetBoolAction::Value)};
    }
    void Update(SimKit::Frame& frame, SimKit::EntityHandle e) const override {
        if (auto* bb = frame.TryGetPointer<AgentBlackboard>(e)) bb->Set(frame, Key, Value);
    }
};

// Key += Amount (a FixedPoint entry).
class AddFixedPointAction final : public AiActionNode {
public:
    BlackboardKey Key;
    SimKit::FixedPoint Amount;
    static constexpr auto Settings() {
        return SimKit::FieldTable{AiSetting("Key", &AddFixedPointAction::Key),
                                  AiSetting("Amount", &AddFixedPointAction::Amount)};
    }
    void Update(SimKit::Frame& frame, SimKit::EntityHandle e) const override {
        if (auto* bb = frame.TryGetPointer<AgentBlackboard>(e))
            bb->Set(frame, Key, bb->Get<SimKit::FixedPoint>(frame, Key) + Amount);
    }
};

// Fires "Stop" into the entity's own machine.
class FireStopAction final : public AiActionNode {
public:
    void Update(SimKit::Frame& frame, SimKit::EntityHandle e) const override {
        StateMachineRuntime::TriggerEvent(frame, e, "Stop");
    }
};

class DestroySelfAction final : public AiActionNode {
public:
    void Update(SimKit::Frame& frame, SimKit::EntityHandle e) const override { frame.Destroy(e); }
};

class RemoveAgentAction final : public AiActionNode {
public:
    void Update(SimKit::Frame& frame, SimKit::EntityHandle e) const override { frame.Remove<StateMachineAgent>(e); }
};

class IsTrueDecision final : public AiDecisionNode {
public:
    BlackboardKey Key;
    static constexpr auto Settings() { return SimKit::FieldTable{AiSetting("Key", &IsTrueDecision::Key)}; }
    bool Decide(SimKit::Frame& frame, SimKit::EntityHandle e) const override {
        const auto* bb = frame.TryGetPointer<AgentBlackboard>(e);
        return bb != nullptr && bb->Get<bool>(frame, Key);
    }
};

// Records Code in the trace each time it is asked, then answers Answer.
class AskedDecision final : public AiDecisionNode {
public:
    int32_t Code = 0;
    bool Answer = false;
    static constexpr auto Settings() {
        return SimKit::FieldTable{AiSetting("Code", &AskedDecision::Code), AiSetting("Answer", &AskedDecision::Answer)};
    }
    bool Decide(SimKit::Frame& frame, SimKit::EntityHandle e) const override {
        RecordAction r;
        r.Code = Code;
        r.Update(frame, e);
        return Answer;
    }
};

inline const AiNodeRegistry& Registry() {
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

// Steps every machine once per tick, like the game's updaters.
class TestUpdaterSystem final : public SimKit::FilteredSystem<SimKit::Filter<StateMachineAgent>> {
public:
    void Update(SimKit::Frame& frame, SimKit::Filter<StateMachineAgent>& f) override {
        StateMachineRuntime::Update(frame, frame.DeltaTime(), f.Entity);
    }
};

inline void RegisterTestComponents() {
    SimKit::RegisterComponents<
        SimKit::ComponentTypeList<AgentBlackboard, BehaviourTreeAgent, GoalPlannerAgent, StateMachineAgent, Trace>>();
}

// Graphs and initializers by id, loaded from JSON texts.
struct World {
    std::shared_ptr<SimKit::AssetDatabase> assets = std::make_shared<SimKit::AssetDatabase>();
    std::shared_ptr<SimKit::SimulationContext> context;

    const StateMachineGraph* AddGraph(int64_t id, const char* json) {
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
    const BlackboardInitializer* AddInitializer(int64_t id, const char* json) {
        std::string error;
        std::unique_ptr<BlackboardInitializer> i = BlackboardInitializer::Load(nlohmann::json::parse(json), error);
        EXPECT_NE(i, nullptr) << error;
        if (i == nullptr) return nullptr;
        i->Id = SimKit::SimAssetId(id);
        const BlackboardInitializer* raw = i.get();
        EXPECT_TRUE(assets->Add(std::move(i)));
        return raw;
    }
    // Builds the context once the assets are in: AiAgentSystem, AiDebuggerSystem, then the updater.
    std::unique_ptr<SimKit::Frame> MakeFrame() {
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
};

// An entity hosted like the game hosts its troops: agent, blackboard, start, then the initializer.
inline SimKit::EntityHandle Spawn(SimKit::Frame& frame, const StateMachineGraph& graph,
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
