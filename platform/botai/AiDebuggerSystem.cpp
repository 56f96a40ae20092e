/*
 * Walks the state-machine agents of a frame, logs broken ones and counts the problems. Update
 * ignores the count and does the walk only when HALVREK_AI_AGENT_CHECKS is defined.
 */
#include "platform/botai/AiDebuggerSystem.h"

#include "platform/botai/AgentBlackboard.h"
#include "platform/botai/BotAiLog.h"
#include "platform/botai/StateMachineAgent.h"
#include "platform/botai/StateMachineGraph.h"
#include "platform/simkit/Frame.h"

namespace Halvrek::BotAI {

using SimKit::Frame;
using SimKit::SimLog;

void AiDebuggerSystem::Update([[maybe_unused]] Frame& frame) {
#ifdef HALVREK_AI_AGENT_CHECKS
    CheckAgents(frame);
#endif
}

int32_t AiDebuggerSystem::CheckAgents(Frame& frame) {
    int32_t problems = 0;
    for (auto& f : frame.Filter<StateMachineAgent>()) {
        const StateMachineAgent& a = *f.Get<StateMachineAgent>();
        if (!a.HasMachine()) continue;
        const StateMachineGraph* g = frame.Assets().Resolve(a.Graph);
        // Without a graph the state cannot be judged, and this agent's blackboard check is skipped
        // too.
        if (g == nullptr) {
            ++problems;
            continue;  // the lookup has logged the id
        }
        // The range test comes first because State is then asked for that index. An InitialChild
        // of 0 or more means the state has children.
        if (!g->IsValidState(a.CurrentState) || g->State(a.CurrentState).InitialChild >= 0) {
            SimLog::Error(BotAiLog::Channel, "entity {}:{}: state {} is not a leaf of graph '{}'", f.Entity.Index,
                          f.Entity.Version, a.CurrentState, g->Path);
            ++problems;
        }
        // A none reference is normal for a blackboard not yet written to; a set one must still be
        // alive.
        if (const AgentBlackboard* bb = frame.TryGetPointer<AgentBlackboard>(f.Entity);
            bb != nullptr && !bb->Entries.IsNone() && !frame.Heap().IsValid(bb->Entries.Ref, sizeof(BlackboardEntry))) {
            SimLog::Error(BotAiLog::Channel, "entity {}:{}: blackboard list {} does not exist", f.Entity.Index,
                          f.Entity.Version, bb->Entries.Ref.Value);
            ++problems;
        }
    }
    return problems;
}

}  // namespace Halvrek::BotAI
