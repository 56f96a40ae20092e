/*
 * Looks up a frame's start data and falls back to default values.
 */
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

const RuntimeConfig& GetRuntimeConfig(const SimKit::Frame& frame) {
    // Static, so the returned reference stays valid after the call; all frames without a config
    // share it.
    static const RuntimeConfig defaults{};
    const RuntimeConfig* config = frame.RuntimeConfig<RuntimeConfig>();
    return config != nullptr ? *config : defaults;
}

}  // namespace Halvrek::Systems
