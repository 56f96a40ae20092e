// The runtime on a frame: entry, transitions in the documented order, events, node safety, frame copies.
#include <gtest/gtest.h>

#include "BotAiTestSupport.h"

namespace Halvrek::BotAI::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;
using Codes = std::vector<int32_t>;

// Alive(1x) holds Idle(10x) and Moving(20x); Dead(30x). Enter x0/x1 = enter, x1 = update, x2 = exit
// (1/3/2 for Alive). Idle -> Moving on the HasTarget decision; Moving -> Idle on "NewTargetAttackEvent"
// or when HasTarget is false; Alive -> Dead on "OnDeathEvent".
constexpr const char* kTwoLevelGraph = R"({
  "initial": "Alive",
  "states": [
    { "name": "Alive", "initial": "Idle",
      "enter":  [ { "type": "RecordAction", "settings": { "Code": 1 } } ],
      "update": [ { "type": "RecordAction", "settings": { "Code": 3 } },
                  { "type": "AddFixedPointAction", "settings": { "Key": "Clock", "Amount": 0.5 } } ],
      "exit":   [ { "type": "RecordAction", "settings": { "Code": 2 } } ],
      "transitions": [ { "to": "Dead", "event": "OnDeathEvent" } ],
      "states": [
        { "name": "Idle",
          "enter":  [ { "type": "RecordAction", "settings": { "Code": 10 } } ],
          "update": [ { "type": "RecordAction", "settings": { "Code": 11 } } ],
          "exit":   [ { "type": "RecordAction", "settings": { "Code": 12 } } ],
          "transitions": [ { "to": "Moving", "when": [ { "type": "IsTrueDecision", "settings": { "Key": "HasTarget" } } ] } ] },
        { "name": "Moving",
          "enter":  [ { "type": "RecordAction", "settings": { "Code": 20 } } ],
          "update": [ { "type": "RecordAction", "settings": { "Code": 21 } } ],
          "exit":   [ { "type": "RecordAction", "settings": { "Code": 22 } } ],
          "transitions": [ { "to": "Idle", "event": "NewTargetAttackEvent" },
                           { "to": "Idle", "when": [ { "type": "IsTrueDecision", "not": true, "settings": { "Key": "HasTarget" } } ] } ] }
      ] },
    { "name": "Dead",
      "enter":  [ { "type": "RecordAction", "settings": { "Code": 30 } } ],
      "update": [ { "type": "RecordAction", "settings": { "Code": 31 } } ] }
  ]
})";

constexpr const char* kInitializer = R"({"entries":[
  {"key":"HasTarget","type":"Boolean","value":false},
  {"key":"Clock","type":"FixedPoint","value":0}]})";

class StateMachineRuntimeTest : public testing::Test {
protected:
    void SetUp() override {
        SimKit::SimLog::SetEnabled(false);
        graph_ = world_.AddGraph(100, kTwoLevelGraph);
        init_ = world_.AddInitializer(200, kInitializer);
        ASSERT_NE(graph_, nullptr);
        ASSERT_NE(init_, nullptr);
        frame_ = world_.MakeFrame();
    }
    void TearDown() override { SimKit::SimLog::SetEnabled(true); }

    // One tick of the frame, then the codes the entity's nodes recorded in it.
    Codes Tick(Frame& frame, EntityHandle e) {
        ClearTrace(frame, e);
        frame.Simulate();
        return TraceOf(frame, e);
    }
    std::string Leaf(Frame& frame, EntityHandle e) {
        const auto* a = frame.TryGetPointer<StateMachineAgent>(e);
        return a == nullptr ? "<no agent>" : graph_->State(a->CurrentState).Name;
    }
    static void SetHasTarget(Frame& frame, EntityHandle e, bool v) {
        frame.GetPointer<AgentBlackboard>(e)->Set(frame, "HasTarget", v);
    }
    // Runs the scenario on the fixture's frame and again on a fresh one: both must end equal.
    template <class F>
    void Twice(F scenario) {
        scenario(*frame_);
        std::unique_ptr<Frame> again = world_.MakeFrame();
        scenario(*again);
        EXPECT_EQ(again->CalculateChecksum(), frame_->CalculateChecksum());
    }

    World world_;
    const StateMachineGraph* graph_ = nullptr;
    const BlackboardInitializer* init_ = nullptr;
    std::unique_ptr<Frame> frame_;
};

// The acceptance run: two nested states switching on a blackboard decision and on named events, the
// enter/update/exit order, and a frame copied mid-run stepping identically.
TEST_F(StateMachineRuntimeTest, NestedStatesSwitchOnDecisionAndEventsAndCopiesStepAlike) {
    Frame& f = *frame_;
    const EntityHandle e = Spawn(f, *graph_, init_);
    EXPECT_EQ(TraceOf(f, e), Codes{});  // Start runs nothing
    EXPECT_EQ(Leaf(f, e), "Idle");

    EXPECT_EQ(Tick(f, e), (Codes{1, 10, 3, 11}));  // enter outer first, then update outer first
    EXPECT_EQ(Tick(f, e), (Codes{3, 11}));

    SetHasTarget(f, e, true);
    EXPECT_EQ(Tick(f, e), (Codes{12, 20, 3, 21}));  // decision: exit Idle, enter Moving; Alive stays
    EXPECT_EQ(Leaf(f, e), "Moving");

    // Copy mid-run, with an event pending: both copies must step alike from here.
    StateMachineRuntime::TriggerEvent(f, e, "NewTargetAttackEvent");
    Frame copy(f);
    EXPECT_EQ(copy.CalculateChecksum(), f.CalculateChecksum());

    EXPECT_EQ(Tick(f, e), (Codes{22, 10, 3, 11}));  // event: back to Idle; one transition per step
    EXPECT_EQ(Tick(f, e), (Codes{12, 20, 3, 21}));  // HasTarget still true
    StateMachineRuntime::TriggerEvent(f, e, "OnDeathEvent");
    EXPECT_EQ(Tick(f, e), (Codes{22, 2, 30, 31}));  // the outer transition: exit inner first, then outer
    EXPECT_EQ(Leaf(f, e), "Dead");
    EXPECT_EQ(Tick(f, e), (Codes{31}));

    // The copy replays the same steps.
    EXPECT_EQ(Tick(copy, e), (Codes{22, 10, 3, 11}));
    EXPECT_EQ(Tick(copy, e), (Codes{12, 20, 3, 21}));
    StateMachineRuntime::TriggerEvent(copy, e, "OnDeathEvent");
    EXPECT_EQ(Tick(copy, e), (Codes{22, 2, 30, 31}));
    EXPECT_EQ(Tick(copy, e), (Codes{31}));
    EXPECT_EQ(copy.CalculateChecksum(), f.CalculateChecksum());
    // Alive's update ran 5 times on each (0.5 each); the value lives in the copied blackboard.
    EXPECT_EQ(f.GetPointer<AgentBlackboard>(e)->Get<FixedPoint>(f, "Clock"), FixedPoint::FromRaw(5 * 32768));
    EXPECT_EQ(copy.GetPointer<AgentBlackboard>(e)->Get<FixedPoint>(copy, "Clock"), FixedPoint::FromRaw(5 * 32768));

    // A second, independent run from a fresh frame ends with the same checksum.
    std::unique_ptr<Frame> again = world_.MakeFrame();
    const EntityHandle e2 = Spawn(*again, *graph_, init_);
    ASSERT_EQ(e2, e);
    Tick(*again, e2);
    Tick(*again, e2);
    SetHasTarget(*again, e2, true);
    Tick(*again, e2);
    StateMachineRuntime::TriggerEvent(*again, e2, "NewTargetAttackEvent");
    Tick(*again, e2);
    Tick(*again, e2);
    StateMachineRuntime::TriggerEvent(*again, e2, "OnDeathEvent");
    Tick(*again, e2);
    Tick(*again, e2);
    EXPECT_EQ(again->CalculateChecksum(), f.CalculateChecksum());
}

TEST_F(StateMachineRuntimeTest, CopiesAreIndependent) {
    Frame& f = *frame_;
    const EntityHandle e = Spawn(f, *graph_, init_);
    Tick(f, e);
    Frame copy(f);
    const uint64_t before = copy.CalculateChecksum();
    SetHasTarget(f, e, true);
    Tick(f, e);
    EXPECT_EQ(Leaf(f, e), "Moving");
    EXPECT_EQ(Leaf(copy, e), "Idle");
    EXPECT_EQ(copy.CalculateChecksum(), before);
    EXPECT_NE(f.CalculateChecksum(), before);
}

TEST_F(StateMachineRuntimeTest, MachineStateIsInTheChecksum) {
    Frame& f = *frame_;
    const EntityHandle e = Spawn(f, *graph_, init_);
    Tick(f, e);
    Frame other(f);
    StateMachineRuntime::TriggerEvent(other, e, "OnDeathEvent");  // only a pending bit differs
    EXPECT_NE(other.CalculateChecksum(), f.CalculateChecksum());
}

TEST_F(StateMachineRuntimeTest, TimeInStateCountsFromTheLastTransition) {
    Twice([&](Frame& f) {
        const EntityHandle e = Spawn(f, *graph_, init_);
        Tick(f, e);
        Tick(f, e);
        EXPECT_EQ(f.GetPointer<StateMachineAgent>(e)->TimeInState, f.DeltaTime() * 2);
        SetHasTarget(f, e, true);
        Tick(f, e);
        EXPECT_EQ(f.GetPointer<StateMachineAgent>(e)->TimeInState, f.DeltaTime());
    });
}

TEST_F(StateMachineRuntimeTest, EventsWaitForTheNextStepAndUnusedOnesAreDropped) {
    Twice([&](Frame& f) {
        const EntityHandle e = Spawn(f, *graph_, init_);
        StateMachineRuntime::TriggerEvent(f, e, "NoSuchEvent");  // no transition names it
        EXPECT_EQ(f.GetPointer<StateMachineAgent>(e)->PendingEvents, 0u);
        // "OnDeathEvent" fired before the first step is seen by that step, after entering.
        StateMachineRuntime::TriggerEvent(f, e, "OnDeathEvent");
        EXPECT_EQ(Tick(f, e), (Codes{1, 10, 12, 2, 30, 31}));

        // An event no transition of the active states uses is gone after one step.
        const EntityHandle e2 = Spawn(f, *graph_, init_);
        Tick(f, e2);
        StateMachineRuntime::TriggerEvent(f, e2, "NewTargetAttackEvent");  // only Moving listens
        Tick(f, e2);
        EXPECT_EQ(f.GetPointer<StateMachineAgent>(e2)->PendingEvents, 0u);
        SetHasTarget(f, e2, true);
        Tick(f, e2);
        EXPECT_EQ(Leaf(f, e2), "Moving");
        EXPECT_EQ(Tick(f, e2), (Codes{3, 21}));  // the old event did not carry over
    });
}

TEST_F(StateMachineRuntimeTest, StartWithoutAgentOrWithAForeignGraphIsRefused) {
    Frame& f = *frame_;
    const EntityHandle bare = f.Create();
    EXPECT_FALSE(StateMachineRuntime::Start(f, bare, *graph_));
    const EntityHandle e = f.Create();
    f.Add<StateMachineAgent>(e);
    std::string error;
    auto foreign = StateMachineGraph::Load(nlohmann::json::parse(kTwoLevelGraph), Registry(), error);
    ASSERT_NE(foreign, nullptr);
    foreign->Id = SimKit::SimAssetId(100);  // same id, but not the database's object
    EXPECT_FALSE(StateMachineRuntime::Start(f, e, *foreign));
    EXPECT_FALSE(StateMachineRuntime::Start(f, e, AssetRefStateMachineGraph{SimKit::SimAssetId(999)}));
    EXPECT_FALSE(f.GetPointer<StateMachineAgent>(e)->HasMachine());
    EXPECT_TRUE(StateMachineRuntime::Start(f, e, AssetRefStateMachineGraph{SimKit::SimAssetId(100)}));
    // Update and TriggerEvent on entities without a machine do nothing.
    StateMachineRuntime::Update(f, f.DeltaTime(), bare);
    StateMachineRuntime::TriggerEvent(f, bare, "OnDeathEvent");
    StateMachineRuntime::Update(f, f.DeltaTime(), EntityHandle{12345, 7});
}

TEST_F(StateMachineRuntimeTest, RestartingBeginsAgainWithoutExitActions) {
    Twice([&](Frame& f) {
        const EntityHandle e = Spawn(f, *graph_, init_);
        SetHasTarget(f, e, true);
        Tick(f, e);
        Tick(f, e);
        EXPECT_EQ(Leaf(f, e), "Moving");
        StateMachineRuntime::TriggerEvent(f, e, "OnDeathEvent");
        EXPECT_TRUE(StateMachineRuntime::Start(f, e, *graph_));
        EXPECT_EQ(Leaf(f, e), "Idle");
        EXPECT_EQ(f.GetPointer<StateMachineAgent>(e)->PendingEvents, 0u);
        EXPECT_EQ(Tick(f, e), (Codes{1, 10, 12, 20, 3, 21}));  // entered afresh, then the decision fires
    });
}

// Evaluation order: outer states' transitions before inner ones, file order within a state, decisions
// short-circuit, decisions of a transition whose event is absent are not asked.
TEST(StateMachineRuntimeOrder, TransitionsAreAskedOuterFirstInFileOrder) {
    SimKit::SimLog::SetEnabled(false);
    World world;
    const StateMachineGraph* g = world.AddGraph(1, R"({"states":[
      { "name": "Outer",
        "transitions": [
          { "to": "Other", "event": "E", "when": [ { "type": "AskedDecision", "settings": { "Code": 100, "Answer": true } } ] },
          { "to": "Other", "when": [ { "type": "AskedDecision", "settings": { "Code": 101, "Answer": false } },
                                     { "type": "AskedDecision", "settings": { "Code": 102, "Answer": true } } ] },
          { "to": "Other", "when": [ { "type": "AskedDecision", "settings": { "Code": 103, "Answer": true } },
                                     { "type": "AskedDecision", "settings": { "Code": 104, "Answer": false } } ] } ],
        "states": [ { "name": "Inner",
          "transitions": [ { "to": "Other", "when": [ { "type": "AskedDecision", "settings": { "Code": 200, "Answer": false } } ] },
                           { "to": "Other", "when": [ { "type": "AskedDecision", "not": true, "settings": { "Code": 201, "Answer": false } } ] },
                           { "to": "Other", "when": [ { "type": "AskedDecision", "settings": { "Code": 202, "Answer": true } } ] } ] } ] },
      { "name": "Other", "enter": [ { "type": "RecordAction", "settings": { "Code": 9 } } ] } ]})");
    ASSERT_NE(g, nullptr);
    auto run = [&](bool withEvent) {
        auto frame = world.MakeFrame();
        const EntityHandle e = Spawn(*frame, *g, nullptr);
        if (withEvent) StateMachineRuntime::TriggerEvent(*frame, e, "E");
        frame->Simulate();
        frame->Simulate();
        // Without the event: 100 is not asked; 101 fails so 102 is skipped; 103 passes, 104 fails; then
        // Inner: 200 fails; 201 answers false, inverted to true: fires; 202 is never asked.
        // With it, the outer event transition wins at once. Other has no transitions, so step 2 adds nothing.
        EXPECT_EQ(TraceOf(*frame, e), withEvent ? (Codes{100, 9}) : (Codes{101, 103, 104, 200, 201, 9}));
        return frame->CalculateChecksum();
    };
    EXPECT_EQ(run(false), run(false));
    EXPECT_EQ(run(true), run(true));
    SimKit::SimLog::SetEnabled(true);
}

// Which states a transition leaves and enters: the domain is the nearest state holding both ends as
// proper descendants, so self-transitions and transitions to an ancestor exit and enter again.
TEST(StateMachineRuntimeOrder, TransitionDomains) {
    SimKit::SimLog::SetEnabled(false);
    World world;
    // Codes: enter = 10 * n + 1, exit = 10 * n + 2 for state n: A1 { B2 { C3, D4 }, E5 { F6 } }, G7.
    const char* text = R"({"states":[
      { "name": "A", "enter": [ {"type":"RecordAction","settings":{"Code":11}} ], "exit": [ {"type":"RecordAction","settings":{"Code":12}} ],
        "states": [
          { "name": "B", "enter": [ {"type":"RecordAction","settings":{"Code":21}} ], "exit": [ {"type":"RecordAction","settings":{"Code":22}} ],
            "states": [
              { "name": "C", "enter": [ {"type":"RecordAction","settings":{"Code":31}} ], "exit": [ {"type":"RecordAction","settings":{"Code":32}} ],
                "transitions": [ { "to": "C", "event": "self" }, { "to": "B", "event": "up" }, { "to": "F", "event": "across" },
                                 { "to": "G", "event": "out" }, { "to": "D", "event": "sibling" } ] },
              { "name": "D", "enter": [ {"type":"RecordAction","settings":{"Code":41}} ], "exit": [ {"type":"RecordAction","settings":{"Code":42}} ] } ] },
          { "name": "E", "enter": [ {"type":"RecordAction","settings":{"Code":51}} ], "exit": [ {"type":"RecordAction","settings":{"Code":52}} ],
            "states": [
              { "name": "F", "enter": [ {"type":"RecordAction","settings":{"Code":61}} ], "exit": [ {"type":"RecordAction","settings":{"Code":62}} ] } ] } ],
        "transitions": [ { "to": "E", "event": "down" } ] },
      { "name": "G", "enter": [ {"type":"RecordAction","settings":{"Code":71}} ] } ]})";
    const StateMachineGraph* g = world.AddGraph(1, text);
    ASSERT_NE(g, nullptr);
    struct Case {
        const char* event;
        Codes codes;
        const char* leaf;
    };
    const Case cases[] = {
        {"self", {32, 31}, "C"},
        {"up", {32, 22, 21, 31}, "C"},  // to the parent: B is left and entered again, then its initial C
        {"sibling", {32, 41}, "D"},
        {"across", {32, 22, 51, 61}, "F"},
        {"out", {32, 22, 12, 71}, "G"},
        {"down", {32, 22, 12, 11, 51, 61}, "F"},  // A's own transition to its child E leaves A too
    };
    for (const Case& c : cases) {
        auto run = [&] {
            auto frame = world.MakeFrame();
            const EntityHandle e = Spawn(*frame, *g, nullptr);
            frame->Simulate();
            EXPECT_EQ(TraceOf(*frame, e), (Codes{11, 21, 31}));
            ClearTrace(*frame, e);
            StateMachineRuntime::TriggerEvent(*frame, e, c.event);
            frame->Simulate();
            EXPECT_EQ(TraceOf(*frame, e), c.codes) << c.event;
            EXPECT_EQ(g->State(frame->GetPointer<StateMachineAgent>(e)->CurrentState).Name, c.leaf) << c.event;
            return frame->CalculateChecksum();
        };
        EXPECT_EQ(run(), run()) << c.event;
    }
    SimKit::SimLog::SetEnabled(true);
}

// Nodes may fire events on their own machine, destroy their entity or remove the agent mid-step.
TEST(StateMachineRuntimeSafety, NodesChangingTheirOwnEntity) {
    SimKit::SimLog::SetEnabled(false);
    World world;
    const StateMachineGraph* fire = world.AddGraph(1, R"({"states":[
      { "name": "Run", "update": [ {"type":"FireStopAction"}, {"type":"RecordAction","settings":{"Code":1}} ],
        "transitions": [ { "to": "Stopped", "event": "Stop" } ] },
      { "name": "Stopped", "enter": [ {"type":"RecordAction","settings":{"Code":2}} ] } ]})");
    const StateMachineGraph* destroy = world.AddGraph(2, R"({"states":[
      { "name": "S", "enter": [ {"type":"DestroySelfAction"}, {"type":"RecordAction","settings":{"Code":1}} ],
                     "update": [ {"type":"RecordAction","settings":{"Code":2}} ] } ]})");
    const StateMachineGraph* remove = world.AddGraph(3, R"({"states":[
      { "name": "S", "update": [ {"type":"RemoveAgentAction"}, {"type":"RecordAction","settings":{"Code":1}} ] } ]})");
    ASSERT_TRUE(fire && destroy && remove);
    auto run = [&] {
        auto frame = world.MakeFrame();
        const EntityHandle a = Spawn(*frame, *fire, nullptr);
        frame->Simulate();
        EXPECT_EQ(TraceOf(*frame, a), (Codes{1}));  // the event waits for the next step
        ClearTrace(*frame, a);
        frame->Simulate();
        EXPECT_EQ(TraceOf(*frame, a), (Codes{2}));

        const EntityHandle b = Spawn(*frame, *destroy, nullptr);
        frame->Simulate();
        EXPECT_FALSE(frame->Exists(b));

        const EntityHandle c = Spawn(*frame, *remove, nullptr);
        frame->Simulate();
        EXPECT_TRUE(frame->Exists(c));
        EXPECT_FALSE(frame->Has<StateMachineAgent>(c));
        EXPECT_EQ(TraceOf(*frame, c), Codes{});
        return frame->CalculateChecksum();
    };
    EXPECT_EQ(run(), run());
    SimKit::SimLog::SetEnabled(true);
}

}  // namespace
}  // namespace Halvrek::BotAI::Test
