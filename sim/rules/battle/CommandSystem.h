#pragma once
// CommandSystem: position 8 of the battle's system list, a frame system that is never disabled.
// Every tick it executes each player's command of the tick, player 0 first, with the player as the
// sender. A command of a type outside the player commands is ignored.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class CommandSystem : public SimKit::FrameSystem {
public:
    static constexpr SystemId Id = SystemId::CommandSystem;
    void Update(SimKit::Frame& frame) override;
};

}  // namespace Halvrek::Systems
