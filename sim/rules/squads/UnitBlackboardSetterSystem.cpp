/*
 * Turns two squad signals into writes on a single unit: a formation place goes to its blackboard,
 * an attack choice to its blackboard and its UnitAttack. The class keeps no state of its own.
 */
#include "sim/rules/squads/UnitBlackboardSetterSystem.h"

#include "platform/botai/AgentBlackboard.h"
#include "sim/schema/components/UnitAttack.h"

namespace Halvrek::Systems {

void UnitBlackboardSetterSystem::UnitSetTargetPosition(SimKit::Frame& frame, SimKit::EntityHandle entityRef,
                                                       SimKit::FixedVector3 targetPosition) {
    BotAI::AgentBlackboard* board = frame.TryGetPointer<BotAI::AgentBlackboard>(entityRef);
    if (board == nullptr) return;
    board->SetVector3(frame, UnitBlackboardKeys::TargetPosition, targetPosition);
    board->SetBoolean(frame, UnitBlackboardKeys::HasTargetPosition, true);
}

void UnitBlackboardSetterSystem::UnitUpdateTargetAttack(SimKit::Frame& frame, SimKit::EntityHandle entityRef,
                                                        SimKit::EntityHandle targetEntityRef, int32_t idAttack) {
    // The two writes do not depend on each other: a unit with just one of the components still
    // gets that half.
    if (BotAI::AgentBlackboard* board = frame.TryGetPointer<BotAI::AgentBlackboard>(entityRef))
        board->SetEntity(frame, UnitBlackboardKeys::TargetAttack, targetEntityRef);
    if (UnitAttack* attack = frame.TryGetPointer<UnitAttack>(entityRef)) attack->AttackId = idAttack;
}

}  // namespace Halvrek::Systems
