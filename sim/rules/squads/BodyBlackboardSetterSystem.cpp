/*
 * Copies a body's stunned status into its blackboard when the signal arrives.
 */
#include "sim/rules/squads/BodyBlackboardSetterSystem.h"

#include "platform/botai/AgentBlackboard.h"
#include "sim/rules/squads/UnitBlackboardSetterSystem.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Unit.h"

namespace Halvrek::Systems {

void BodyBlackboardSetterSystem::BodySetStunned(SimKit::Frame& frame, SimKit::EntityHandle entityRef, SimKit::FrameBool status) {
    if (!frame.Has<Body>(entityRef) || !frame.Has<Unit>(entityRef)) return;
    // The blackboard is looked up, not added, so a signal that arrives before it exists leaves no
    // trace in it.
    if (BotAI::AgentBlackboard* board = frame.TryGetPointer<BotAI::AgentBlackboard>(entityRef))
        board->SetBoolean(frame, UnitBlackboardKeys::IsStunned, static_cast<bool>(status));
}

}  // namespace Halvrek::Systems
