#pragma once
// Base of the game's decisions: a test that guards a transition. Decide may write the agent's
// blackboard (some decisions count time there), so it takes the frame for writing.
#include "platform/botai/AiNode.h"
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::BotAI {

class AiDecisionNode : public AiNode {
public:
    [[nodiscard]] AiNodeKind Kind() const final { return AiNodeKind::Decision; }
    [[nodiscard]] virtual bool Decide(SimKit::Frame& frame, SimKit::EntityHandle entity) const = 0;
};

}  // namespace Halvrek::BotAI
