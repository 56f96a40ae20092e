#pragma once
// A small battle-like set-up for the runtime tests: the four bot-AI components plus a Trace component
// whose frame-heap list records which action ran, a few test nodes, and a system list with the
// runtime's two systems and an updater that steps every machine each tick.
// The bodies are compiled once, in support/BotAiTestSupport.cpp.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/botai/AgentBlackboard.h"
#include "platform/botai/AiActionNode.h"
#include "platform/botai/AiAgentSystem.h"
#include "platform/botai/AiDebuggerSystem.h"
#include "platform/botai/AiDecisionNode.h"
#include "platform/botai/AiSetting.h"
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

std::vector<int32_t> TraceOf(SimKit::Frame& frame, SimKit::EntityHandle e);
void ClearTrace(SimKit::Frame& frame, SimKit::EntityHandle e);

// Appends Code to the entity's trace.
class RecordAction final : public AiActionNode {
public:
    int32_t Code = 0;
    static constexpr auto Settings() { return SimKit::FieldTable{AiSetting("Code", &RecordAction::Code)}; }
    void Update(SimKit::Frame& frame, SimKit::EntityHandle e) const override;
};

class SetBoolAction final : public AiActionNode {
public:
    BlackboardKey Key;
    bool Value = false;
    static constexpr auto Settings() {
        return SimKit::FieldTable{AiSetting("Key", &SetBoolAction::Key), AiSetting("Value", &SetBoolAction::Value)};
    }
    void Update(SimKit::Frame& frame, SimKit::EntityHandle e) const override;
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
    void Update(SimKit::Frame& frame, SimKit::EntityHandle e) const override;
};

// Fires "Stop" into the entity's own machine.
class FireStopAction final : public AiActionNode {
public:
    void Update(SimKit::Frame& frame, SimKit::EntityHandle e) const override;
};

class DestroySelfAction final : public AiActionNode {
public:
    void Update(SimKit::Frame& frame, SimKit::EntityHandle e) const override;
};

class RemoveAgentAction final : public AiActionNode {
public:
    void Update(SimKit::Frame& frame, SimKit::EntityHandle e) const override;
};

class IsTrueDecision final : public AiDecisionNode {
public:
    BlackboardKey Key;
    static constexpr auto Settings() { return SimKit::FieldTable{AiSetting("Key", &IsTrueDecision::Key)}; }
    bool Decide(SimKit::Frame& frame, SimKit::EntityHandle e) const override;
};

// Records Code in the trace each time it is asked, then answers Answer.
class AskedDecision final : public AiDecisionNode {
public:
    int32_t Code = 0;
    bool Answer = false;
    static constexpr auto Settings() {
        return SimKit::FieldTable{AiSetting("Code", &AskedDecision::Code), AiSetting("Answer", &AskedDecision::Answer)};
    }
    bool Decide(SimKit::Frame& frame, SimKit::EntityHandle e) const override;
};

// The test nodes under their class names.
const AiNodeRegistry& Registry();

// Steps every machine once per tick, like the game's updaters.
class TestUpdaterSystem final : public SimKit::FilteredSystem<SimKit::Filter<StateMachineAgent>> {
public:
    void Update(SimKit::Frame& frame, SimKit::Filter<StateMachineAgent>& f) override;
};

void RegisterTestComponents();

// Graphs and initializers by id, loaded from JSON texts.
struct World {
    std::shared_ptr<SimKit::AssetDatabase> assets = std::make_shared<SimKit::AssetDatabase>();
    std::shared_ptr<SimKit::SimulationContext> context;

    const StateMachineGraph* AddGraph(int64_t id, const char* json);
    const BlackboardInitializer* AddInitializer(int64_t id, const char* json);
    // Builds the context once the assets are in: AiAgentSystem, AiDebuggerSystem, then the updater.
    std::unique_ptr<SimKit::Frame> MakeFrame();
};

// An entity hosted like the game hosts its troops: agent, blackboard, start, then the initializer.
SimKit::EntityHandle Spawn(SimKit::Frame& frame, const StateMachineGraph& graph, const BlackboardInitializer* init);

}  // namespace Halvrek::BotAI::Test
