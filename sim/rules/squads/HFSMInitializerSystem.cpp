/*
 * Maps each added component kind to its assets and sets up the entity from them. The OnAdded
 * overloads differ in which AISettings member they name; Initialize reads that member, and
 * InitializeHFSM adds what is missing, starts the graph and then fills the blackboard.
 */
#include "sim/rules/squads/HFSMInitializerSystem.h"

#include "platform/botai/AgentBlackboard.h"
#include "platform/botai/BlackboardInitializer.h"
#include "platform/botai/StateMachineAgent.h"
#include "platform/botai/StateMachineGraph.h"
#include "platform/botai/StateMachineRuntime.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::Frame;

void HFSMInitializerSystem::OnAdded(Frame& frame, EntityHandle entity, Commander*) {
    Initialize(frame, entity, &AISettings::CommanderAssets);
}
void HFSMInitializerSystem::OnAdded(Frame& frame, EntityHandle entity, Squad*) {
    Initialize(frame, entity, &AISettings::SquadAssets);
}
void HFSMInitializerSystem::OnAdded(Frame& frame, EntityHandle entity, Unit*) {
    Initialize(frame, entity, &AISettings::UnitAssets);
}
void HFSMInitializerSystem::OnAdded(Frame& frame, EntityHandle entity, Tower*) {
    Initialize(frame, entity, &AISettings::TowerAssets);
}

// kind is a pointer to a member of AISettings, so one body serves all four component kinds.
// Without settings an empty HFSMAssets is passed on, and the components are still added.
void HFSMInitializerSystem::Initialize(Frame& frame, EntityHandle entity, AISettings::HFSMAssets AISettings::*kind) {
    const AISettings* settings = frame.FindAsset<AISettings>(GetRuntimeConfig(frame).AiSettings);
    InitializeHFSM(frame, entity, settings != nullptr ? settings->*kind : AISettings::HFSMAssets{});
}

void HFSMInitializerSystem::InitializeHFSM(Frame& frame, EntityHandle entity, const AISettings::HFSMAssets& assets) {
    if (!frame.Has<BotAI::StateMachineAgent>(entity)) frame.Add(entity, BotAI::StateMachineAgent{});
    if (!frame.Has<BotAI::AgentBlackboard>(entity)) frame.Add(entity, BotAI::AgentBlackboard{});
    // A missing graph skips just the start; the blackboard is still filled below.
    if (const auto* graph = frame.FindAsset<BotAI::StateMachineGraph>(assets.Root.Id)) {
        BotAI::StateMachineRuntime::Start(frame, entity, *graph);
    }
    const auto* initializer = frame.FindAsset<BotAI::BlackboardInitializer>(assets.Initializer.Id);
    // Looked up here, after the adds and Start, rather than held across calls that may change
    // component storage.
    BotAI::AgentBlackboard* board = frame.TryGetPointer<BotAI::AgentBlackboard>(entity);
    if (initializer != nullptr && board != nullptr) board->Apply(frame, *initializer);
}

}  // namespace Halvrek::Systems
