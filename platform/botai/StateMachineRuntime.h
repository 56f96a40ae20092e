#pragma once
// Runs the hierarchical state machines of entities: start one with a graph, advance it by one step,
// fire a named event into it. The evaluation order is described in platform/botai/BOTAI.md.
#include <string_view>

#include "platform/botai/AssetRefStateMachineGraph.h"
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::BotAI {

class StateMachineGraph;

class StateMachineRuntime {
public:
    // Points the entity's StateMachineAgent at the graph's initial leaf state, not yet entered, with no
    // pending events; runs no node (the enter actions run at the next Update, after the blackboard has
    // been filled). The graph must be in the frame's asset database. False when the entity has no
    // agent or the graph cannot be used.
    static bool Start(SimKit::Frame& frame, SimKit::EntityHandle entity, const StateMachineGraph& graph);
    static bool Start(SimKit::Frame& frame, SimKit::EntityHandle entity, AssetRefStateMachineGraph graph);

    // One step of the entity's machine: enter (first step only), at most one transition, update actions.
    static void Update(SimKit::Frame& frame, SimKit::FixedPoint deltaTime, SimKit::EntityHandle entity);

    // Marks the event pending for the entity's next Update. Dropped when the entity has no running
    // machine or no transition of its graph names the event.
    static void TriggerEvent(SimKit::Frame& frame, SimKit::EntityHandle entity, std::string_view eventName);
};

}  // namespace Halvrek::BotAI
