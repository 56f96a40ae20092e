/*
 * Reads a JSON body into a flat list of states linked by index, and answers lookups on the result.
 * Building takes two passes: a depth-first walk adds states, nodes and event names and queues the
 * target name of each transition, then the queued names are resolved once all states exist, so a
 * transition may point to a state further down the file. Faults found on the way are thrown as
 * AiLoadError; Load turns them into a message and null, while LoadInto lets them through. The
 * queries follow parent and initial-child links and rely on the depth limit kept during building.
 */
#include "platform/botai/StateMachineGraph.h"

#include <initializer_list>

#include "platform/botai/AiJsonValues.h"
#include "platform/botai/AiLoadError.h"

namespace Halvrek::BotAI {

using nlohmann::json;

namespace {

void RequireObject(const json& v, const std::string& where) {
    if (!v.is_object()) throw AiLoadError(where + ": expects an object, got " + AiJson::Describe(v));
}

// Our own format: a misspelt member would silently do nothing, so unknown members are refused.
void OnlyMembers(const json& v, std::initializer_list<std::string_view> allowed, const std::string& where) {
    // Callers run RequireObject first; on an array, items() would hand out the element indices as
    // names.
    for (const auto& [name, value] : v.items()) {
        bool known = false;
        for (std::string_view a : allowed) known = known || a == name;
        if (!known) throw AiLoadError(where + ": unknown member '" + name + "'");
    }
}

// Null means the member is absent. A member written as JSON null is still found, so it goes on to
// the type checks instead of counting as left out.
const json* Member(const json& v, const char* name) {
    const auto it = v.find(name);
    return it == v.end() ? nullptr : &*it;
}

}  // namespace

// Fills one graph, for a single Build call. It is nested in the graph class so that it can write
// the private lists directly.
class StateMachineGraph::Builder {
public:
    Builder(StateMachineGraph& graph, const AiNodeRegistry& registry) : g_(graph), registry_(registry) {}

    void Build(const json& body) {
        RequireObject(body, "graph");
        OnlyMembers(body, {"initial", "states"}, "graph");
        const json* states = Member(body, "states");
        if (states == nullptr || !states->is_array() || states->empty())
            throw AiLoadError("graph: 'states' must be a non-empty array of states");
        // Holds the indices of the top-level states only; inner states are added by the recursion
        // in AddState and end up in their parent's Children.
        std::vector<int32_t> top;
        for (size_t i = 0; i < states->size(); ++i)
            top.push_back(AddState((*states)[i], -1, 0, "graph states[" + std::to_string(i) + "]"));
        // The array was checked to be non-empty, so there is a first state to fall back on when
        // 'initial' is absent.
        g_.initial_ = ResolveInitial(body, top, "graph");
        for (const auto& p : pending_) ResolveTransition(p);
    }

private:
    // Addresses a transition by state index and position in that state's list. A pointer would not
    // do, because both the states and the transition lists are moved while the graph is built.
    struct PendingTransition {
        int32_t state;
        size_t index;
        std::string target;
        std::string where;
    };

    // Adds a state and then its whole subtree, and returns the state's index. If A holds B and C
    // and is followed by D, the indices are A 0, B 1, C 2, D 3.
    int32_t AddState(const json& v, int32_t parent, int32_t depth, const std::string& at) {
        RequireObject(v, at);
        OnlyMembers(v, {"name", "initial", "enter", "update", "exit", "transitions", "states"}, at);
        const json* nameValue = Member(v, "name");
        if (nameValue == nullptr) throw AiLoadError(at + ": a state needs a 'name'");
        std::string name = AiJson::ReadText(*nameValue, at + " name");
        if (name.empty()) throw AiLoadError(at + ": a state's name must not be empty");
        const std::string where = "state '" + name + "'";
        // Names are unique across the whole graph, not just among siblings, because a transition
        // names its target without a path.
        if (g_.FindState(name) >= 0) throw AiLoadError(where + ": a second state has this name");
        // Depths 0 to 15 pass, so a path from the top level has at most 16 entries, which is the
        // size of the array PathTo writes into.
        if (depth >= MaxDepth) throw AiLoadError(where + ": states nest deeper than " + std::to_string(MaxDepth));
        if (g_.StateCount() >= MaxStates) throw AiLoadError(where + ": more than " + std::to_string(MaxStates) + " states");

        const int32_t index = g_.StateCount();
        {
            // The state is stored with its name before anything below it is read. This fixes its
            // index and lets the duplicate check see it when its inner states are added.
            StateMachineState s;
            s.Name = std::move(name);
            s.Parent = parent;
            s.Depth = depth;
            g_.states_.push_back(std::move(s));
        }
        // Node lists before children, so indices stay stable: children append further states.
        auto actions = [&](const char* member) {
            std::vector<const AiActionNode*> list;
            const json* arr = Member(v, member);
            if (arr == nullptr) return list;
            if (!arr->is_array()) throw AiLoadError(where + " " + member + ": expects an array of nodes");
            // MakeNode has compared the node's kind before it returns, and the downcast depends on
            // that. The list keeps plain pointers; the graph owns the nodes.
            for (size_t i = 0; i < arr->size(); ++i)
                list.push_back(static_cast<const AiActionNode*>(
                    MakeNode((*arr)[i], AiNodeKind::Action, where + " " + member + "[" + std::to_string(i) + "]",
                             {"type", "settings"})));
            return list;
        };
        std::vector<const AiActionNode*> enter = actions("enter");
        std::vector<const AiActionNode*> update = actions("update");
        std::vector<const AiActionNode*> exit = actions("exit");
        std::vector<StateMachineTransition> transitions = ReadTransitions(v, index, where);

        std::vector<int32_t> children;
        if (const json* sub = Member(v, "states")) {
            if (!sub->is_array()) throw AiLoadError(where + " states: expects an array of states");
            for (size_t i = 0; i < sub->size(); ++i)
                children.push_back(AddState((*sub)[i], index, depth + 1, where + " states[" + std::to_string(i) + "]"));
        }
        // An empty 'states' array is treated like a missing one: the state is a leaf.
        // ResolveInitial must not be called then, as it would take the first of no candidates.
        const int32_t initial = children.empty() ? -1 : ResolveInitial(v, children, where);
        if (children.empty() && Member(v, "initial") != nullptr)
            throw AiLoadError(where + ": 'initial' given but the state has no inner states");

        // The reference is taken only here because adding children appends to states_, which can
        // reallocate and would leave an earlier reference dangling.
        StateMachineState& s = g_.states_[static_cast<size_t>(index)];
        s.OnEnter = std::move(enter);
        s.OnUpdate = std::move(update);
        s.OnExit = std::move(exit);
        s.Transitions = std::move(transitions);
        s.Children = std::move(children);
        s.InitialChild = initial;
        return index;
    }

    // Keeps the file order, since the runtime fires the first transition that holds. Without
    // 'event' the index stays -1, and without 'when' there are no conditions, so a transition with
    // neither holds whenever it is reached.
    std::vector<StateMachineTransition> ReadTransitions(const json& v, int32_t state, const std::string& where) {
        std::vector<StateMachineTransition> list;
        const json* arr = Member(v, "transitions");
        if (arr == nullptr) return list;
        if (!arr->is_array()) throw AiLoadError(where + " transitions: expects an array");
        for (size_t i = 0; i < arr->size(); ++i) {
            const json& t = (*arr)[i];
            const std::string at = where + " transitions[" + std::to_string(i) + "]";
            RequireObject(t, at);
            OnlyMembers(t, {"to", "event", "when"}, at);
            const json* to = Member(t, "to");
            if (to == nullptr) throw AiLoadError(at + ": a transition needs 'to'");
            StateMachineTransition tr;
            if (const json* ev = Member(t, "event")) {
                const std::string name = AiJson::ReadText(*ev, at + " event");
                if (name.empty()) throw AiLoadError(at + ": an event name must not be empty");
                tr.Event = EventIndex(name, at);
            }
            if (const json* when = Member(t, "when")) {
                if (!when->is_array()) throw AiLoadError(at + " when: expects an array of decisions");
                for (size_t k = 0; k < when->size(); ++k) {
                    const json& d = (*when)[k];
                    const std::string dat = at + " when[" + std::to_string(k) + "]";
                    StateMachineCondition c;
                    c.Decision = static_cast<const AiDecisionNode*>(
                        MakeNode(d, AiNodeKind::Decision, dat, {"type", "settings", "not"}));
                    // The negation belongs to the condition, not to the node, so it is read here.
                    // Action lists do not allow the member.
                    if (const json* neg = Member(d, "not")) c.Negate = AiJson::ReadBool(*neg, dat + " not");
                    tr.Conditions.push_back(c);
                }
            }
            // list.size() is the position the transition gets from the push_back that follows, so
            // the entry must be queued first. Target stays -1 until ResolveTransition.
            pending_.push_back({state, list.size(), AiJson::ReadText(*to, at + " to"), at});
            list.push_back(std::move(tr));
        }
        return list;
    }

    const AiNode* MakeNode(const json& v, AiNodeKind kind, const std::string& where,
                           std::initializer_list<std::string_view> members) {
        RequireObject(v, where);
        OnlyMembers(v, members, where);
        const json* type = Member(v, "type");
        if (type == nullptr) throw AiLoadError(where + ": a node needs a 'type'");
        const std::string typeName = AiJson::ReadText(*type, where + " type");
        // The settings pointer is null when the member is absent. All nodes of the graph share one
        // key table.
        std::unique_ptr<AiNode> node = registry_.Create(typeName, Member(v, "settings"), where, &g_.keys_);
        if (node->Kind() != kind)
            throw AiLoadError(where + ": node type '" + typeName + "' is " +
                              (node->Kind() == AiNodeKind::Action ? "an action" : "a decision") + ", expected " +
                              (kind == AiNodeKind::Action ? "an action" : "a decision"));
        // The vector may move its unique_ptrs as it grows, but the nodes themselves stay put, so
        // the returned pointer remains valid while the graph keeps its nodes.
        g_.nodes_.push_back(std::move(node));
        return g_.nodes_.back().get();
    }

    // Gives equal names the same index: reading a, b, a yields 0, 1, 0. The index is also the bit
    // number in the agent's PendingEvents, hence the limit of 64, which applies only when a new
    // name is added.
    int32_t EventIndex(const std::string& name, const std::string& where) {
        const int32_t found = g_.FindEvent(name);
        if (found >= 0) return found;
        if (static_cast<int32_t>(g_.events_.size()) >= MaxEvents)
            throw AiLoadError(where + ": more than " + std::to_string(MaxEvents) + " distinct event names");
        g_.events_.push_back(name);
        return static_cast<int32_t>(g_.events_.size()) - 1;
    }

    // Only direct children are candidates; naming a state nested deeper is refused. The list must
    // not be empty.
    int32_t ResolveInitial(const json& v, const std::vector<int32_t>& candidates, const std::string& where) {
        const json* initial = Member(v, "initial");
        if (initial == nullptr) return candidates.front();
        const std::string name = AiJson::ReadText(*initial, where + " initial");
        for (int32_t c : candidates)
            if (g_.State(c).Name == name) return c;
        throw AiLoadError(where + ": initial state '" + name + "' is not one of its " +
                          (where == "graph" ? "top-level" : "inner") + " states");
    }

    // Only the existence of the target is checked, so it may be the state itself, an ancestor or a
    // descendant.
    void ResolveTransition(const PendingTransition& p) {
        const int32_t target = g_.FindState(p.target);
        if (target < 0)
            throw AiLoadError(p.where + ": transition from '" + g_.State(p.state).Name + "' to missing state '" +
                              p.target + "'");
        g_.states_[static_cast<size_t>(p.state)].Transitions[p.index].Target = target;
    }

    StateMachineGraph& g_;
    const AiNodeRegistry& registry_;
    std::vector<PendingTransition> pending_;
};

// Leaves error untouched on success. Exceptions other than AiLoadError pass through to the caller.
std::unique_ptr<StateMachineGraph> StateMachineGraph::Load(const json& body, const AiNodeRegistry& registry,
                                                           std::string& error) {
    auto graph = std::make_unique<StateMachineGraph>();
    try {
        graph->LoadInto(body, registry);
    } catch (const AiLoadError& e) {
        error = e.what();
        return nullptr;
    }
    return graph;
}

// Drops earlier content first, so an object can be loaded again; node pointers taken before that
// no longer hold. After a throw the graph contains whatever was read up to then and must not be
// run.
void StateMachineGraph::LoadInto(const json& body, const AiNodeRegistry& registry) {
    states_.clear();
    events_.clear();
    nodes_.clear();
    keys_ = {};
    initial_ = -1;
    Builder(*this, registry).Build(body);
}

// A leaf returns itself and an invalid index gives -1. The walk ends because a child's index is
// higher than its parent's.
int32_t StateMachineGraph::InitialLeaf(int32_t state) const {
    if (!IsValidState(state)) return -1;
    while (State(state).InitialChild >= 0) state = State(state).InitialChild;
    return state;
}

int32_t StateMachineGraph::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].Name == name) return static_cast<int32_t>(i);
    return -1;
}

int32_t StateMachineGraph::FindEvent(std::string_view name) const {
    for (size_t i = 0; i < events_.size(); ++i)
        if (events_[i] == name) return static_cast<int32_t>(i);
    return -1;
}

// Walks up the parent links. A negative state gives false, and so does ancestor -1, so the graph
// itself does not count as an ancestor.
bool StateMachineGraph::Contains(int32_t ancestor, int32_t state) const {
    while (state >= 0) {
        if (state == ancestor) return true;
        state = State(state).Parent;
    }
    return false;
}

// Depth tells the length in advance, so the array is filled from the back while walking up: a
// state at depth 2 writes out[2], out[1], out[0] and returns 3. An invalid state returns 0 and
// leaves out unwritten.
int32_t StateMachineGraph::PathTo(int32_t state, int32_t (&out)[MaxDepth]) const {
    if (!IsValidState(state)) return 0;
    const int32_t n = State(state).Depth + 1;
    for (int32_t i = n - 1; i >= 0; --i) {
        out[i] = state;
        state = State(state).Parent;
    }
    return n;
}

// An invalid state gives an empty string.
std::string StateMachineGraph::PathName(int32_t state) const {
    int32_t path[MaxDepth];
    const int32_t n = PathTo(state, path);
    std::string s;
    for (int32_t i = 0; i < n; ++i) {
        if (i > 0) s += '/';
        s += State(path[i]).Name;
    }
    return s;
}

}  // namespace Halvrek::BotAI
