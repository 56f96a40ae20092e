#pragma once
// A hierarchical state machine as a read-only asset: a tree of named states, each with enter, update
// and exit actions and ordered transitions guarded by a named event and/or decisions. States are
// stored flat; a state's index is its position in the file, parents before their children.
// The file format and the evaluation order are described in platform/botai/BOTAI.md.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/botai/AiActionNode.h"
#include "platform/botai/AiDecisionNode.h"
#include "platform/botai/AiNodeRegistry.h"
#include "platform/simkit/SimAsset.h"

namespace Halvrek::BotAI {

struct StateMachineCondition {
    const AiDecisionNode* Decision = nullptr;
    bool Negate = false;
};

struct StateMachineTransition {
    int32_t Target = -1;  // state index
    int32_t Event = -1;   // index into the graph's event names; -1: no event needed
    std::vector<StateMachineCondition> Conditions;  // all must hold, tested in order
};

struct StateMachineState {
    std::string Name;
    int32_t Parent = -1;        // -1: a top-level state
    int32_t Depth = 0;          // 0 for top-level states
    int32_t InitialChild = -1;  // -1: a leaf
    std::vector<int32_t> Children;
    std::vector<const AiActionNode*> OnEnter;
    std::vector<const AiActionNode*> OnUpdate;
    std::vector<const AiActionNode*> OnExit;
    std::vector<StateMachineTransition> Transitions;
};

class StateMachineGraph : public SimKit::AssetBase<StateMachineGraph> {
public:
    static constexpr std::string_view ClassName = "StateMachineGraph";
    static constexpr int32_t MaxDepth = 16;
    static constexpr int32_t MaxStates = 4096;
    static constexpr int32_t MaxEvents = 64;  // pending events are one bit each in the agent

    StateMachineGraph() = default;
    StateMachineGraph(const StateMachineGraph&) = delete;
    StateMachineGraph& operator=(const StateMachineGraph&) = delete;

    // Builds the graph from its JSON body; every fault of the file (unknown node type, a node of the
    // wrong kind, a transition to a missing state, a malformed value, unknown members) is refused
    // with a message naming the place. Returns null and sets `error` then.
    [[nodiscard]] static std::unique_ptr<StateMachineGraph> Load(const nlohmann::json& body,
                                                                 const AiNodeRegistry& registry, std::string& error);
    // The same into an existing object (used by asset classes deriving from this one); throws AiLoadError.
    void LoadInto(const nlohmann::json& body, const AiNodeRegistry& registry);

    [[nodiscard]] const std::vector<StateMachineState>& States() const { return states_; }
    [[nodiscard]] int32_t StateCount() const { return static_cast<int32_t>(states_.size()); }
    [[nodiscard]] const StateMachineState& State(int32_t index) const { return states_[static_cast<size_t>(index)]; }
    [[nodiscard]] bool IsValidState(int32_t index) const { return index >= 0 && index < StateCount(); }
    [[nodiscard]] int32_t InitialState() const { return initial_; }
    // The leaf reached from `state` by following initial children.
    [[nodiscard]] int32_t InitialLeaf(int32_t state) const;
    [[nodiscard]] int32_t FindState(std::string_view name) const;

    [[nodiscard]] const std::vector<std::string>& Events() const { return events_; }
    [[nodiscard]] int32_t FindEvent(std::string_view name) const;

    // True when `ancestor` is `state` or one of its ancestors.
    [[nodiscard]] bool Contains(int32_t ancestor, int32_t state) const;
    // The states from the top level down to `state`, into `out`; returns how many.
    int32_t PathTo(int32_t state, int32_t (&out)[MaxDepth]) const;
    // "Outer/Inner/Leaf", for logs.
    [[nodiscard]] std::string PathName(int32_t state) const;

    // The blackboard key texts the graph's nodes name, by id.
    [[nodiscard]] const BlackboardKeyTable& Keys() const { return keys_; }

private:
    class Builder;

    std::vector<StateMachineState> states_;
    int32_t initial_ = -1;
    std::vector<std::string> events_;
    std::vector<std::unique_ptr<AiNode>> nodes_;
    BlackboardKeyTable keys_;
};

}  // namespace Halvrek::BotAI
