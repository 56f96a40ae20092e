/*
 * Gives newly added agents a clean start and returns frame-heap lists on removal, before the
 * component's references are cleared.
 */
#include "platform/botai/AiAgentSystem.h"

#include "platform/botai/StateMachineGraph.h"
#include "platform/simkit/Frame.h"

namespace Halvrek::BotAI {

using SimKit::EntityHandle;
using SimKit::Frame;

void AiAgentSystem::OnAdded(Frame& frame, EntityHandle, StateMachineAgent* agent) {
    if (!agent->HasMachine()) {
        *agent = StateMachineAgent{};
        return;
    }
    // The reference is copied out first because the reset below wipes the whole component, Graph
    // included.
    const AssetRefStateMachineGraph graphRef = agent->Graph;
    const StateMachineGraph* graph = frame.Assets().Resolve(graphRef);
    *agent = StateMachineAgent{};
    if (graph == nullptr) return;
    // The agent rests on a leaf, so the initial state is followed down to one. A negative result
    // leaves the agent empty, as an unresolved graph does.
    const int32_t leaf = graph->InitialLeaf(graph->InitialState());
    if (leaf < 0) return;
    agent->Graph = graphRef;
    agent->CurrentState = leaf;
}

void AiAgentSystem::OnAdded(Frame&, EntityHandle, BehaviourTreeAgent* agent) {
    agent->ActiveServices = {};
    agent->DataValues = {};
    agent->DynamicComposites = {};
    agent->NodesStatus = {};
    agent->ServicesEndTimes = {};
}

void AiAgentSystem::OnRemoved(Frame& frame, EntityHandle, BehaviourTreeAgent* agent) {
    // Lists that were never made have a none reference and are skipped.
    for (SimKit::FrameHeapRef ref : {agent->ActiveServices.Ref, agent->DataValues.Ref, agent->DynamicComposites.Ref,
                                     agent->NodesStatus.Ref, agent->ServicesEndTimes.Ref})
        if (!ref.IsNone()) frame.FreeList(ref);
}

void AiAgentSystem::OnRemoved(Frame& frame, EntityHandle, AgentBlackboard* blackboard) {
    if (!blackboard->Entries.IsNone()) frame.FreeList(blackboard->Entries.Ref);
}

}  // namespace Halvrek::BotAI
