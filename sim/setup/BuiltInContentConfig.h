#pragma once
// The content references of every battle played on the built-in content: the programs' own battles,
// the client's and the tests' default battle all start from this one configuration, so they play
// the same cards with the same perks, auras, graphs and computer settings.
#include "sim/schema/components/BattleMode.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::Systems {

// Every asset reference of a battle in the given mode on the built-in content (content/README.md):
// battle and map settings, cards with their perk and aura groups, meta settings, entity templates,
// the state-machine graphs and the computer opponent's settings. Per-battle fields (seed, speed,
// tutorial, static decks, arena cards) keep their defaults.
[[nodiscard]] RuntimeConfig BuiltInContentConfig(BattleMode mode);

// The reference fields that config holds, for checks that two configurations play the same content.
inline constexpr SimKit::SimAssetId RuntimeConfig::* BuiltInContentReferences[] = {
    &RuntimeConfig::PrototypeAssetRefs, &RuntimeConfig::MapSettings,      &RuntimeConfig::BotMapSettings,
    &RuntimeConfig::BattleSettings,     &RuntimeConfig::BotBattleSettings, &RuntimeConfig::AiSettings,
    &RuntimeConfig::Cards,              &RuntimeConfig::Perks,            &RuntimeConfig::Auras,
    &RuntimeConfig::Meta,               &RuntimeConfig::BotCardsSettings, &RuntimeConfig::BotStaticDecksSettings,
    &RuntimeConfig::BotEmojisSettings,  &RuntimeConfig::BotEmojiReactionSettings};

}  // namespace Halvrek::Systems
