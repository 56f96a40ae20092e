#pragma once
// A two-player win-points battle over the built-in content, for the tests that run the full system
// list: the programs' own configuration with the test's seed.
#include <cstdint>

#include "sim/rules/settings/DefaultContent.h"
#include "sim/schema/start/RuntimeConfig.h"
#include "sim/setup/BuiltInContentConfig.h"

namespace Halvrek::Systems::Test {

inline RuntimeConfig DefaultContentConfig(int32_t seed) {
    RuntimeConfig config = BuiltInContentConfig(BattleMode::WinPoints);
    config.Seed = seed;
    return config;
}

}  // namespace Halvrek::Systems::Test
