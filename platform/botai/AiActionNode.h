#pragma once
// Base of the game's actions: one step, run on entering, while in, or on leaving a state.
// A derived node adds only its settings fields (see AiNodeSettings.h) and overrides Update.
#include "platform/botai/AiNode.h"
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::BotAI {

class AiActionNode : public AiNode {
public:
    [[nodiscard]] AiNodeKind Kind() const final { return AiNodeKind::Action; }
    virtual void Update(SimKit::Frame& frame, SimKit::EntityHandle entity) const = 0;
};

}  // namespace Halvrek::BotAI
