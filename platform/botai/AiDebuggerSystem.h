#pragma once
// Frame system of the bot-AI runtime (position 10 of the battle's list). In a release build it does
// nothing. In a debug build it checks every state-machine agent once per tick (its graph resolves,
// its state is a leaf of that graph, its blackboard list is alive) and logs what is wrong; it never
// changes the frame, so debug and release frames stay identical.
#include <cstdint>

#include "platform/simkit/FrameSystem.h"

namespace Halvrek::BotAI {

class AiDebuggerSystem final : public SimKit::FrameSystem {
public:
    void Update(SimKit::Frame& frame) override;

    // Runs the debug checks (in any build) and returns how many problems were logged.
    static int32_t CheckAgents(SimKit::Frame& frame);
};

}  // namespace Halvrek::BotAI
