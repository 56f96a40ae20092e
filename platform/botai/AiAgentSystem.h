#pragma once
// Signal-only system of the bot-AI runtime (position 9 of the battle's list): prepares agents when
// they are added and frees the frame-heap lists of blackboards and behaviour-tree agents when those
// are removed (the removal handlers only drop the references).
#include "platform/botai/AgentBlackboard.h"
#include "platform/botai/BehaviourTreeAgent.h"
#include "platform/botai/StateMachineAgent.h"
#include "platform/simkit/ComponentSignals.h"
#include "platform/simkit/SignalOnlySystem.h"

namespace Halvrek::BotAI {

class AiAgentSystem final : public SimKit::SignalOnlySystem,
                            public SimKit::ISignalOnComponentAdded<StateMachineAgent>,
                            public SimKit::ISignalOnComponentAdded<BehaviourTreeAgent>,
                            public SimKit::ISignalOnComponentRemoved<BehaviourTreeAgent>,
                            public SimKit::ISignalOnComponentRemoved<AgentBlackboard> {
public:
    // An agent that arrives with a graph (from a template) starts over at that graph's initial leaf,
    // not entered; one whose graph does not resolve is emptied. An empty agent waits for Start.
    void OnAdded(SimKit::Frame& frame, SimKit::EntityHandle entity, StateMachineAgent* agent) override;
    // A new tree agent owns no lists yet: references copied from a template are dropped, so two
    // agents never share runtime lists.
    void OnAdded(SimKit::Frame& frame, SimKit::EntityHandle entity, BehaviourTreeAgent* agent) override;
    void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, BehaviourTreeAgent* agent) override;
    void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, AgentBlackboard* blackboard) override;
};

}  // namespace Halvrek::BotAI
