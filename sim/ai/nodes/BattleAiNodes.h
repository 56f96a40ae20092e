#pragma once
// The closed table of the battle's state-machine nodes: every squad, unit, commander, tower and
// generic node under its class name. Content that holds graphs is loaded with this table.
#include "platform/botai/AiNodeRegistry.h"

namespace Halvrek::Systems {

class BattleAiNodes {
public:
    // Adds every battle node to registry (a test may add its own nodes next to them).
    static void RegisterAll(BotAI::AiNodeRegistry& registry);
    // The table with every battle node and nothing else.
    [[nodiscard]] static const BotAI::AiNodeRegistry& Registry();
};

}  // namespace Halvrek::Systems
