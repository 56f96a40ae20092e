// Loading graph files: the structure that comes out, and every kind of fault refused with a clear message.
#include <gtest/gtest.h>

#include <string>

#include "platform/botai/StateMachineGraph.h"

namespace Halvrek::BotAI {
namespace {

using nlohmann::json;
using SimKit::FixedPoint;

// Small JSON graphs go through StateMachineGraph::Load, and the tests check either the graph that
// comes out or the message that explains a refusal. Three probe node types stand behind the names
// used in the JSON, and MakeRegistry hands a fresh registry of them to each test that loads a
// graph. Load reports through two channels, a null result and the error text, so the refusal tests
// check both and the successful loads print the text if the pointer is null. The last test works
// on the registry alone. No frame is ever stepped here, so the nodes' own behaviour plays no part.
class ProbeAction final : public AiActionNode {
public:
    BlackboardKey Key;
    FixedPoint Rate;
    bool Flag = false;
    int32_t Count = 0;
    SimKit::FixedVector2 Point2;
    SimKit::FixedVector3 Point3;
    // One setting for each kind of value the tests load: key, fixed-point number, bool, 32-bit
    // integer and both vector sizes. The strings are the names the JSON must use, so renaming one
    // breaks kGraph and the refusal cases that quote it.
    static constexpr auto Settings() {
        return SimKit::FieldTable{AiSetting("Key", &ProbeAction::Key), AiSetting("Rate", &ProbeAction::Rate),
                                  AiSetting("Flag", &ProbeAction::Flag), AiSetting("Count", &ProbeAction::Count),
                                  AiSetting("Point2", &ProbeAction::Point2), AiSetting("Point3", &ProbeAction::Point3)};
    }
    void Update(SimKit::Frame&, SimKit::EntityHandle) const override {}
};

// Has no Settings() table on purpose: the SettingOnPlainNode case needs a node for which every
// setting name is unknown.
class PlainAction final : public AiActionNode {
public:
    void Update(SimKit::Frame&, SimKit::EntityHandle) const override {}
};

// The one decision type here. It lets the tests put a decision where an action belongs and the
// reverse, and gives "not" something to invert.
class ProbeDecision final : public AiDecisionNode {
public:
    BlackboardKey Key;
    static constexpr auto Settings() { return SimKit::FieldTable{AiSetting("Key", &ProbeDecision::Key)}; }
    bool Decide(SimKit::Frame&, SimKit::EntityHandle) const override { return true; }
};

// A failed registration is recorded against the calling test but does not stop it, so a later
// "unknown node type" error may only be a consequence of a failure reported here.
AiNodeRegistry MakeRegistry() {
    AiNodeRegistry r;
    EXPECT_TRUE(r.Register<ProbeAction>("ProbeAction"));
    EXPECT_TRUE(r.Register<PlainAction>("PlainAction"));
    EXPECT_TRUE(r.Register<ProbeDecision>("ProbeDecision"));
    return r;
}

// Parsed during static initialisation, before any test runs; a syntax error in this text would
// throw there and end the whole program instead of failing one test. "Idle" stands before "Moving"
// while "initial" names "Moving", so a loader that ignored "initial" would be caught.
const json kGraph = json::parse(R"({
  "initial": "Alive",
  "states": [
    { "name": "Alive", "initial": "Moving",
      "enter": [ { "type": "ProbeAction", "settings": { "Key": "A", "Rate": 0.1, "Flag": true, "Count": -7,
                                                        "Point2": [1, {"Raw": 3}], "Point3": [0.5, -2, 0] } } ],
      "transitions": [ { "to": "Dead", "event": "OnDeathEvent" } ],
      "states": [
        { "name": "Idle", "update": [ { "type": "PlainAction" } ],
          "transitions": [ { "to": "Moving", "when": [ { "type": "ProbeDecision", "settings": { "Key": "Go" } } ] } ] },
        { "name": "Moving",
          "transitions": [ { "to": "Idle", "event": "Stop",
                             "when": [ { "type": "ProbeDecision", "not": true, "settings": { "Key": "Go" } } ] },
                           { "to": "Alive", "event": "OnDeathEvent" } ] }
      ] },
    { "name": "Dead", "exit": [ { "type": "PlainAction" } ] }
  ]
})");

TEST(StateMachineGraphLoad, BuildsTheTreeTransitionsAndSettings) {
    const AiNodeRegistry registry = MakeRegistry();
    std::string error;
    auto g = StateMachineGraph::Load(kGraph, registry, error);
    // Must be ASSERT rather than EXPECT, because everything below dereferences g.
    ASSERT_NE(g, nullptr) << error;

    ASSERT_EQ(g->StateCount(), 4);
    const int32_t alive = g->FindState("Alive"), idle = g->FindState("Idle"), moving = g->FindState("Moving"),
                  dead = g->FindState("Dead");
    // States are numbered depth first in file order: Alive takes 0, its inner states Idle and
    // Moving take 1 and 2, and only then does Dead take 3. A parent thus has a lower index than
    // its children.
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(idle, 1);
    EXPECT_EQ(moving, 2);
    EXPECT_EQ(dead, 3);
    EXPECT_EQ(g->InitialState(), alive);
    EXPECT_EQ(g->InitialLeaf(alive), moving);  // "initial" overrides the first child
    // A state without inner states is its own initial leaf.
    EXPECT_EQ(g->InitialLeaf(dead), dead);
    EXPECT_EQ(g->State(idle).Parent, alive);
    EXPECT_EQ(g->State(idle).Depth, 1);
    EXPECT_EQ(g->State(alive).Children, (std::vector<int32_t>{idle, moving}));
    EXPECT_TRUE(g->Contains(alive, moving));
    // Containment runs one way only, from the outer state to the inner one.
    EXPECT_FALSE(g->Contains(moving, alive));
    EXPECT_EQ(g->PathName(moving), "Alive/Moving");

    // Event names in order of first use; a name used twice is one event.
    EXPECT_EQ(g->Events(), (std::vector<std::string>{"OnDeathEvent", "Stop"}));
    const auto& mt = g->State(moving).Transitions;
    ASSERT_EQ(mt.size(), 2u);
    EXPECT_EQ(mt[0].Target, idle);
    // Event is an index into Events(). A state's own transitions are numbered before those of its
    // inner states: Alive's "OnDeathEvent" gets 0, then Moving's "Stop" gets 1, and Moving's
    // second transition finds "OnDeathEvent" again and reuses 0.
    EXPECT_EQ(mt[0].Event, 1);
    ASSERT_EQ(mt[0].Conditions.size(), 1u);
    EXPECT_TRUE(mt[0].Conditions[0].Negate);
    EXPECT_EQ(mt[1].Event, 0);
    EXPECT_EQ(mt[1].Target, alive);
    // -1 marks a transition with no event, which depends on its conditions alone.
    EXPECT_EQ(g->State(idle).Transitions[0].Event, -1);
    EXPECT_FALSE(g->State(idle).Transitions[0].Conditions[0].Negate);

    ASSERT_EQ(g->State(alive).OnEnter.size(), 1u);
    // The graph keeps nodes by base class, so the cast both proves that the registered class was
    // created and gives access to its fields.
    const auto* probe = dynamic_cast<const ProbeAction*>(g->State(alive).OnEnter[0]);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->TypeName(), "ProbeAction");
    EXPECT_EQ(probe->Key.Text(), "A");
    EXPECT_EQ(probe->Key.Id(), BlackboardKeyId("A"));
    // 0.1 * 65536 is 6553.6, so rounding to nearest would give 6554 instead.
    EXPECT_EQ(probe->Rate.RawValue, 6553);  // single-precision conversion, truncated
    EXPECT_TRUE(probe->Flag);
    EXPECT_EQ(probe->Count, -7);
    // A plain number is scaled by 65536, so 1 becomes 65536; the {"Raw": 3} form below is stored
    // unscaled, as 3 and not 196608.
    EXPECT_EQ(probe->Point2.X.RawValue, 65536);
    EXPECT_EQ(probe->Point2.Y.RawValue, 3);
    EXPECT_EQ(probe->Point3.X.RawValue, 32768);
    EXPECT_EQ(probe->Point3.Y.RawValue, -131072);
    EXPECT_EQ(g->State(idle).OnUpdate.size(), 1u);
    EXPECT_EQ(g->State(dead).OnExit.size(), 1u);
    // Both decisions use "Go", and it is listed once.
    EXPECT_EQ(g->Keys().Texts().size(), 2u);  // "A" and "Go"
}

TEST(StateMachineGraphLoad, MissingSettingsKeepDefaults) {
    const AiNodeRegistry registry = MakeRegistry();
    std::string error;
    auto g = StateMachineGraph::Load(
        json::parse(R"({"states":[{"name":"S","enter":[{"type":"ProbeAction","settings":{"Count":3}}]}]})"), registry,
        error);
    ASSERT_NE(g, nullptr) << error;
    const auto* probe = dynamic_cast<const ProbeAction*>(g->State(0).OnEnter[0]);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->Count, 3);
    // Leaving the key out is accepted and keeps it empty, whereas writing it as "" is refused, as
    // the EmptyKey case shows.
    EXPECT_TRUE(probe->Key.IsEmpty());
    EXPECT_EQ(probe->Rate.RawValue, 0);
    EXPECT_FALSE(probe->Flag);
}

struct BadGraph {
    // Becomes part of the test's name, so it must be unique and made of characters GoogleTest
    // allows there.
    const char* name;
    const char* text;
    const char* expected;  // part of the error message
};

class StateMachineGraphRefuses : public testing::TestWithParam<BadGraph> {};

// The text of each case must still be valid JSON: json::parse throws on a syntax error, and Load
// would never be reached.
TEST_P(StateMachineGraphRefuses, WithAClearMessage) {
    const AiNodeRegistry registry = MakeRegistry();
    std::string error;
    auto g = StateMachineGraph::Load(json::parse(GetParam().text), registry, error);
    EXPECT_EQ(g, nullptr);
    // A substring search lets a case pin down only the part that matters; some include the "state
    // 'S' update[0]" prefix, others just the reason.
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << "error was: " << error;
}

// Several cases sit close to valid input. 3000000000 is an integer but exceeds 2147483647; "B" in
// BadInitial exists, but beside "A" rather than inside it; the second "S" in DuplicateState is
// nested in "T", which shows that names must be unique across the whole graph and not just among
// siblings. A new case should hold a single fault, or the message may come from another one.
INSTANTIATE_TEST_SUITE_P(
    Faults, StateMachineGraphRefuses,
    testing::Values(
        BadGraph{"UnknownNodeType", R"({"states":[{"name":"S","update":[{"type":"FlyAction"}]}]})",
                 "state 'S' update[0]: unknown node type 'FlyAction'"},
        BadGraph{"UnknownDecisionType",
                 R"({"states":[{"name":"S","transitions":[{"to":"S","when":[{"type":"Maybe"}]}]}]})",
                 "unknown node type 'Maybe'"},
        BadGraph{"MissingTarget", R"({"states":[{"name":"S","transitions":[{"to":"Nowhere"}]}]})",
                 "transition from 'S' to missing state 'Nowhere'"},
        BadGraph{"MalformedNumber",
                 R"({"states":[{"name":"S","enter":[{"type":"ProbeAction","settings":{"Rate":"fast"}}]}]})",
                 "setting 'Rate': expects a number, got the text \"fast\""},
        BadGraph{"MalformedBool",
                 R"({"states":[{"name":"S","enter":[{"type":"ProbeAction","settings":{"Flag":1}}]}]})",
                 "setting 'Flag': expects true or false"},
        BadGraph{"IntOutOfRange",
                 R"({"states":[{"name":"S","enter":[{"type":"ProbeAction","settings":{"Count":3000000000}}]}]})",
                 "setting 'Count': expects a 32-bit integer"},
        BadGraph{"FractionalInt",
                 R"({"states":[{"name":"S","enter":[{"type":"ProbeAction","settings":{"Count":1.5}}]}]})",
                 "setting 'Count': expects a 32-bit integer"},
        BadGraph{"ShortVector",
                 R"({"states":[{"name":"S","enter":[{"type":"ProbeAction","settings":{"Point3":[1,2]}}]}]})",
                 "setting 'Point3': expects an array of 3 numbers"},
        BadGraph{"BadVectorComponent",
                 R"({"states":[{"name":"S","enter":[{"type":"ProbeAction","settings":{"Point2":[1,null]}}]}]})",
                 "setting 'Point2'[1]: expects a number, got null"},
        BadGraph{"HugeNumber",
                 R"({"states":[{"name":"S","enter":[{"type":"ProbeAction","settings":{"Rate":1e300}}]}]})",
                 "setting 'Rate': expects a number within"},
        BadGraph{"EmptyKey",
                 R"({"states":[{"name":"S","enter":[{"type":"ProbeAction","settings":{"Key":""}}]}]})",
                 "expects a non-empty key text"},
        BadGraph{"UnknownSetting",
                 R"({"states":[{"name":"S","enter":[{"type":"ProbeAction","settings":{"Rat":1}}]}]})",
                 "unknown setting 'Rat'"},
        BadGraph{"SettingOnPlainNode",
                 R"({"states":[{"name":"S","enter":[{"type":"PlainAction","settings":{"X":1}}]}]})",
                 "unknown setting 'X' (the node has no settings)"},
        BadGraph{"DecisionAsAction", R"({"states":[{"name":"S","enter":[{"type":"ProbeDecision"}]}]})",
                 "node type 'ProbeDecision' is a decision, expected an action"},
        BadGraph{"ActionAsDecision",
                 R"({"states":[{"name":"S","transitions":[{"to":"S","when":[{"type":"PlainAction"}]}]}]})",
                 "node type 'PlainAction' is an action, expected a decision"},
        BadGraph{"DuplicateState", R"({"states":[{"name":"S"},{"name":"T","states":[{"name":"S"}]}]})",
                 "state 'S': a second state has this name"},
        BadGraph{"NoStates", R"({"states":[]})", "'states' must be a non-empty array"},
        BadGraph{"NamelessState", R"({"states":[{"enter":[]}]})", "a state needs a 'name'"},
        BadGraph{"BadInitial", R"({"states":[{"name":"A","initial":"B","states":[{"name":"C"}]},{"name":"B"}]})",
                 "state 'A': initial state 'B' is not one of its inner states"},
        BadGraph{"InitialOnLeaf", R"({"states":[{"name":"A","initial":"A"}]})", "has no inner states"},
        BadGraph{"MisspeltMember", R"({"states":[{"name":"A","transtions":[]}]})", "unknown member 'transtions'"},
        BadGraph{"TransitionWithoutTarget", R"({"states":[{"name":"A","transitions":[{"event":"E"}]}]})",
                 "a transition needs 'to'"},
        BadGraph{"BadNot",
                 R"({"states":[{"name":"A","transitions":[{"to":"A","when":[{"type":"ProbeDecision","not":"yes"}]}]}]})",
                 "not: expects true or false"},
        BadGraph{"NotAnObject", R"([1,2])", "graph: expects an object"}),
    [](const testing::TestParamInfo<BadGraph>& info) { return std::string(info.param.name); });

TEST(StateMachineGraphLoad, RefusesNestingBeyondTheLimit) {
    const AiNodeRegistry registry = MakeRegistry();
    json inner = json{{"name", "S0"}};
    // Builds from the inside out, each pass wrapping the previous state in a new one. With a limit
    // of 16, S0 is wrapped 16 times, giving 17 nested levels, one too many. The names differ so
    // that the duplicate-name check cannot be what refuses the graph.
    for (int i = 1; i <= StateMachineGraph::MaxDepth; ++i)
        inner = json{{"name", "S" + std::to_string(i)}, {"states", json::array({inner})}};
    std::string error;
    EXPECT_EQ(StateMachineGraph::Load(json{{"states", json::array({inner})}}, registry, error), nullptr);
    // The limit is spelled out in the expected text, so changing MaxDepth means changing this line
    // too; the same goes for MaxEvents and the 64 in the next test.
    EXPECT_NE(error.find("nest deeper than 16"), std::string::npos) << error;
}

TEST(StateMachineGraphLoad, RefusesTooManyEvents) {
    const AiNodeRegistry registry = MakeRegistry();
    json transitions = json::array();
    // The inclusive bound yields E0 to E64, which is 65 distinct names for a limit of 64. Each
    // transition leads back to "S", so no missing target can cause the refusal.
    for (int i = 0; i <= StateMachineGraph::MaxEvents; ++i)
        transitions.push_back(json{{"to", "S"}, {"event", "E" + std::to_string(i)}});
    std::string error;
    EXPECT_EQ(StateMachineGraph::Load(json{{"states", json::array({json{{"name", "S"}, {"transitions", transitions}}})}},
                                      registry, error),
              nullptr);
    EXPECT_NE(error.find("more than 64 distinct event names"), std::string::npos) << error;
}

TEST(AiNodeRegistry, RefusesEmptyAndDuplicateNames) {
    AiNodeRegistry r;
    EXPECT_TRUE(r.Register<PlainAction>("A"));
    // The clash is over the name alone; the class being registered is a different one.
    EXPECT_FALSE(r.Register<ProbeAction>("A"));
    EXPECT_FALSE(r.Register<ProbeAction>(""));
    // Refused registrations leave no entry behind.
    EXPECT_EQ(r.Count(), 1u);
    ASSERT_NE(r.Find("A"), nullptr);
    // The kind is not passed to Register; it follows from the node class.
    EXPECT_EQ(r.Find("A")->Kind, AiNodeKind::Action);
    EXPECT_EQ(r.Find("B"), nullptr);
}

}  // namespace
}  // namespace Halvrek::BotAI
