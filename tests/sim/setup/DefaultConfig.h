#pragma once
// A two-player win-points battle over the default content, for the tests that run the full system list.
#include <cstdint>

#include "sim/rules/settings/DefaultContent.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::Systems::Test {

inline RuntimeConfig DefaultContentConfig(int32_t seed) {
    RuntimeConfig config;
    config.Seed = seed;
    config.BattleSettings = DefaultContent::BattleSettingsFor(BattleMode::WinPoints);
    config.MapSettings = DefaultContent::MapSettings;
    config.Cards = DefaultContent::Cards;
    config.Meta = DefaultContent::Meta;
    config.PrototypeAssetRefs = DefaultContent::Prototypes;
    config.Perks = DefaultContent::Perks;
    return config;
}

}  // namespace Halvrek::Systems::Test
