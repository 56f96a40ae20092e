#pragma once
// Ids of the built-in content's top-level assets (content/README.md lists them all), for the
// programs and tests that start a battle on it.
#include <cstdint>

#include "platform/simkit/SimAssetId.h"
#include "sim/schema/components/BattleMode.h"

namespace Halvrek::Systems::DefaultContent {

inline constexpr SimKit::SimAssetId Cards{3001};
inline constexpr SimKit::SimAssetId MapSettings{5001};
inline constexpr SimKit::SimAssetId Meta{6001};
// The entity templates of armies, squads and units.
inline constexpr SimKit::SimAssetId Prototypes{7001};
// One BattleSettings per battle mode: 4001 + the mode's value.
inline constexpr int64_t BattleSettingsBase = 4001;
[[nodiscard]] constexpr SimKit::SimAssetId BattleSettingsFor(BattleMode mode) {
    return SimKit::SimAssetId{BattleSettingsBase + static_cast<int64_t>(mode)};
}

}  // namespace Halvrek::Systems::DefaultContent
