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
// The perk and aura groups hold every perk and aura kind the battle implements; the cards group
// holds cards that carry them all (the catalogue cards), which the computer's showcase decks play.
inline constexpr SimKit::SimAssetId Perks{9301};
inline constexpr SimKit::SimAssetId Auras{9401};  // the spells', the squads' and the map's auras
// A copy of the meadow with its ground colliders and a poison aura on team 0's first spawn point.
inline constexpr SimKit::SimAssetId ProvingGround{5002};
// One BattleSettings per battle mode: 4001 + the mode's value.
inline constexpr int64_t BattleSettingsBase = 4001;
[[nodiscard]] constexpr SimKit::SimAssetId BattleSettingsFor(BattleMode mode) {
    return SimKit::SimAssetId{BattleSettingsBase + static_cast<int64_t>(mode)};
}

// The computer opponent's settings (content/bots): one BotBattleSettings per battle mode (8001 + the
// mode's value), the meadow map's bot settings and the shared card, deck, emoji and AI assets.
inline constexpr int64_t BotBattleSettingsBase = 8001;
[[nodiscard]] constexpr SimKit::SimAssetId BotBattleSettingsFor(BattleMode mode) {
    return SimKit::SimAssetId{BotBattleSettingsBase + static_cast<int64_t>(mode)};
}
inline constexpr SimKit::SimAssetId BotMapSettings{8101};
inline constexpr SimKit::SimAssetId BotCards{8401};
inline constexpr SimKit::SimAssetId BotStaticDecks{8501};
inline constexpr SimKit::SimAssetId BotEmojis{8601};
inline constexpr SimKit::SimAssetId BotEmojiReactions{8602};
inline constexpr SimKit::SimAssetId AISettings{8701};
// The scripted tutorial battle (content/tutorial).
inline constexpr SimKit::SimAssetId Tutorial{12001};

}  // namespace Halvrek::Systems::DefaultContent
